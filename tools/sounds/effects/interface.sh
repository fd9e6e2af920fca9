# shellcheck shell=bash
# Touches on the board, buttons, and taking a move back.

# drop HZ: a drop of water, whose note rises as its bubble shrinks.
drop() {
    layer 0 synth 0.08 sine "$1/$(($1 * 2))" fade t 0.003 0.08 0.075 gain -2
    layer 0 synth 0.03 sine $(($1 / 2)) fade h 0.002 0.03 0.027 gain -12
}

# knock SWEEP: a fingertip on a soft wooden key.
knock() {
    layer 0 synth 0.07 triangle "$1" gain -2 lowpass 2400 fade t 0.002 0.07 0.067
    layer 0 synth 0.012 pinknoise bandpass 2200 1.5q fade h 0.001 0.012 0.011 gain -8
}

number=0
for hz in 440 523 587 659; do
    drop $hz
    level=-4 save SoundClick$((++number)) reverb 15 50 30
done

knock 440:300
level=-5 save SoundButtonDown

knock 520:820
level=-5 save SoundButtonUp

# Three notes played backwards, like a tape being rewound.
start=0
for hz in 880 659 523; do
    layer "$start" synth 0.13 triangle "$hz:$((hz * 4 / 5))" lowpass 2500 fade t 0.1 0.13 0.03 gain -4
    start=$(calc "$start + 0.085")
done
layer 0 synth 0.32 pinknoise bandpass 1400 1q fade h 0.22 0.32 0.1 gain -10
level=-2 save SoundUndo reverb 25 50 40
