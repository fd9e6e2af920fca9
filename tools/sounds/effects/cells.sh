# shellcheck shell=bash
# Cells that move. The game plays these at 0.9 to 1.5 times their pitch, so they are made low.

# boing SECONDS FROM_HZ TO_HZ WOBBLE_HZ: a rising note with a spring's vibrato. SoX has no
# frequency modulation, so it is added up from its sidebands, weighted by the Bessel values J(2).
boing() {
    local seconds=$1 from=$2 to=$3 wobble=$4 band=-3 weight
    for weight in -0.13 0.35 -0.58 0.22 0.58 0.35 0.13; do
        layer 0 synth "$seconds" sine "$((from + band * wobble)):$((to + band * wobble))" \
            vol $weight fade t 0.006 "$seconds" "$(calc "$seconds - 0.01")"
        band=$((band + 1))
    done
    layer 0 synth 0.05 sine 190/110 fade h 0.003 0.05 0.045 gain -10
}

# divide HZ: a stretch, the pop as the halves part, and the small new cell's answer.
divide() {
    local hz=$1
    layer 0 synth 0.17 triangle "$((hz * 2 / 3))/$hz" tremolo 32 70 lowpass 1200 \
        fade h 0.07 0.17 0.05 gain -7
    layer 0.14 synth 0.1 sine "$hz/$((hz * 5 / 2))" fade t 0.003 0.1 0.095 gain -1
    layer 0.23 synth 0.11 sine "$((hz * 3 / 2))/$((hz * 3))" fade t 0.003 0.11 0.105 gain -5
}

# Slight overdrive gives the pure tones the twang of a rubber band.
twang=(gain -n -6 overdrive 9 15 lowpass 2600 gain -6 reverb 15 50 30)

boing 0.34 220 470 17
save SoundJump1 "${twang[@]}"
boing 0.30 250 560 20
save SoundJump2 "${twang[@]}"
boing 0.38 200 410 15
save SoundJump3 "${twang[@]}"
boing 0.32 275 500 23
save SoundJump4 "${twang[@]}"

number=0
for hz in 262 294 330 392; do
    divide $hz
    save SoundReplication$((++number)) reverb 20 50 30
done

layer 0 synth 0.07 triangle 480/640 fade h 0.008 0.07 0.04 gain -4
layer 0.065 synth 0.13 triangle 620/980 fade h 0.01 0.13 0.1 gain -2
level=-2 save SoundCellSelect lowpass 3000 reverb 15 50 30
