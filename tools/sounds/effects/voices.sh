# shellcheck shell=bash
# The cells' voices: a buzz shaped into vowels by three resonances, as in a throat.

# The resonances of each shape of the mouth, in Hz. They are those of a very large head, because
# the game plays speech at 1.5 to 1.8 times its pitch.
declare -A formants=(
    [a]='620 1020 2100' [e]='420 1560 2150' [i]='260 1850 2450' [o]='400 720 2050'
    [u]='280 640 1950' [b]='190 700 1800' [d]='200 1450 2200' [m]='210 900 1900'
)

# tone START SECONDS SWEEP SHAPE EFFECT...
tone() {
    local first second third
    read -r first second third <<<"${formants[$4]}"
    layer "$1" synth "$2" sawtooth "$3" gain -40 lowpass -1 2500 \
        lowpass "$first" 4q lowpass "$second" 7q lowpass "$third" 8q gain -n -6 "${@:5}"
}

# syllable START SECONDS SWEEP SHAPES: the mouth opens from the first shape into the second.
syllable() {
    local start=$1 seconds=$2 sweep=$3 shapes=$4
    tone "$start" "$seconds" "$sweep" "${shapes:0:1}" fade h 0.015 0.08 0.06 gain -5
    tone "$start" "$seconds" "$sweep" "${shapes:1:1}" \
        fade h 0.06 "$seconds" "$(calc "$seconds * 0.45")"
}

# say NAME SHAPES:SECONDS:FROM_HZ:TO_HZ...: a phrase of babble.
say() {
    local name=$1 start=0 part shapes seconds sweep
    for part in "${@:2}"; do
        IFS=: read -r shapes seconds sweep <<<"$part"
        syllable "$start" "$seconds" "$sweep" "$shapes"
        start=$(calc "$start + $seconds + 0.01")
    done
    level=-2 save "$name" reverb 12 60 30
}

say SoundVoice1 ba:0.19:196:220 di:0.15:247:262 bu:0.16:220:196 da:0.17:196:208 mi:0.36:220:294
say SoundVoice2 mi:0.16:262:277 mo:0.20:247:220 be:0.15:220:233 di:0.15:262:247 bo:0.38:233:175
say SoundVoice3 do:0.24:185:233 bi:0.14:262:262 da:0.15:233:220 ba:0.15:208:196 du:0.36:247:196
say SoundVoice4 ue:0.22:208:262 ba:0.16:247:220 mu:0.15:196:196 de:0.20:220:247 ia:0.34:277:220
say SoundVoice5 bi:0.15:233:247 bo:0.15:208:196 bi:0.15:247:262 ma:0.24:220:196 de:0.36:208:277
say SoundVoice6 ma:0.23:220:247 du:0.15:208:196 ui:0.22:220:294 do:0.16:262:233 ma:0.34:220:185

# "Uh-uh."
say SoundCellCantMove ma:0.13:330:311 mo:0.22:262:220

# "Ya-hoo!", played at its own pitch, so it is raised here to match the speech.
syllable 0 0.34 208:277 ia
layer 0.31 synth 0.16 pinknoise bandpass 900 1.5q fade h 0.07 0.16 0.08 gain -8
tone 0.40 0.26 311:415 u fade h 0.06 0.26 0.06
tone 0.60 0.75 415:262 u tremolo 4.5 25 fade h 0.06 0.75 0.5
save SoundYahoo speed 1.55 reverb 30 50 50

# A yelp through the chatter of the current.
tone 0 0.42 380:620 i tremolo 26 85 fade h 0.015 0.42 0.2
layer 0 synth 0.36 sawtooth 95:70 gain -14 highpass 300 lowpass 2600 fade t 0.005 0.36 0.3
layer 0.38 synth 0.09 sine 620/200 fade t 0.003 0.09 0.085 gain -6
level=-3 save SoundCellShock reverb 15 50 30
