# shellcheck shell=bash
# Time bombs, which are electric: they hum, spark and discharge.

# spark START HZ GAIN_DB
spark() {
    layer "$1" synth 0.03 whitenoise gain -3 bandpass "$2" 3q fade h 0.001 0.03 0.028 gain "$3"
}

# A clunk as it lands, then it powers up and beeps twice.
layer 0 synth 0.14 sine 260/90 fade t 0.003 0.14 0.13 gain -2
spark 0 1500 0
layer 0.06 synth 0.26 sawtooth 110/440 gain -12 lowpass 1300 fade h 0.1 0.26 0.08
layer 0.32 synth 0.07 sine 880 fade h 0.006 0.07 0.04 gain -10
layer 0.42 synth 0.12 sine 1175 fade h 0.006 0.12 0.09 gain -10
save SoundBombAppear reverb 20 50 40

# The bomb winds up for a third of a second before its lightning strikes.
strike=0.36
layer 0 synth 0.38 sawtooth 160/900 gain -16 tremolo 28 60 lowpass 2200 fade t 0.3 0.38 0.03
layer $strike synth 0.5 sine 170/42 fade t 0.004 0.5 0.49 gain -1
layer $strike synth 0.25 sawtooth 1500:110 gain -11 lowpass 3000 fade t 0.003 0.25 0.24
layer $strike synth 0.7 pinknoise gain -2 lowpass 1600 fade t 0.004 0.7 0.69 fade h 0 0.7 0.69
layer $strike synth 0.45 whitenoise gain -12 bandpass 3000 1q tremolo 45 100 fade t 0.004 0.45 0.44
level=2 save SoundBombShock reverb 35 60 60

# Heard for as long as a bomb waits, so it stays well below everything else. Every frequency fits
# the loop a whole number of times, and the hum fades in over the half second in which it fades out.
for partial in 110:-20 220:-19 220.5:-25 330:-27 440:-31; do
    layer 0 synth 4.5 sine "${partial%:*}" gain "${partial#*:}" tremolo 6 35 fade t 0.5 4.5 0.5
done
for start in 0.25 1.25 2.25 3.25; do
    layer $start synth 0.04 sine 1320 fade h 0.002 0.04 0.037 gain -13
    layer "$(calc "$start + 0.5")" synth 0.04 sine 990 fade h 0.002 0.04 0.037 gain -15
done
for crackle in 0.42:3400 0.47:2600 1.08:3000 1.93:3800 1.97:2800 2.04:3300 2.9:2500 3.56:3600; do
    spark "${crackle%:*}" "${crackle#*:}" -4
done
loop=4 level=-14 save SoundBombLoop
