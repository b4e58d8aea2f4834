# One recipe for each sound key: effect_NAME becomes ../sounds/NAME.ogg. layers.sh explains the pieces.
# A recipe may set `room` (reverb, 0 to 100), `level` (dB against the other effects) and `loop` (its period in ms).

# ---- Interface

effect_click() {
    level=-3 room=5
    ping 0 0 160 620/1500
    ping 0 -9 70 310
    snap 0 -16 20 2000 6000
}

# Heard all through a stream, so it is kept soft and round.
effect_comment() {
    level=-9
    ping 0 -3 170 700/1100
    ping 60 0 240 1175
}

effect_camera() {
    local at
    ping 0 -9 300 2093
    for at in 110 200; do
        snap $at 0 170 1200 7000
        snap $((at + 16)) -2 150 700 4000
        knock $at -6 $((700 - at))
    done
    rasp 290 -9 260 150/210 1900 60
}

effect_collect_dollar() {
    bell 0 -2 500 1568
    bell 75 0 1800 2093
    scatter clink 9 130 520 -5 2400 3900
}

# A till: the keys, the drawer, its bell and the change.
effect_buying() {
    knock 0 -3 420
    snap 0 -3 140 900 5000
    swish 50 -9 170 700 3500 tremolo 55 80
    bell 170 0 2600 2093
    bell 170 -5 2200 2637
    scatter clink 6 260 330 -9 2800 4200
}

# Pegs pass the pointer faster for three seconds, then slow down as the wheel does (a cubic ease-out).
effect_Spinning_Wheel() {
    local peg
    for ((peg = 0; peg < 39; peg++)); do
        knock "$(calc "int(3000 * sqrt($peg / 39))")" $((-2 * (peg % 2))) $((800 + peg * 7))
    done
    for ((peg = 0; peg < 26; peg++)); do
        knock "$(calc "int(6000 - 3000 * (1 - $peg / 25.02) ^ (1 / 3))")" $((-2 * (peg % 2))) $((1070 - peg * 10))
    done
    noise 300 -17 4900 200 900 tremolo 7 50 fade h 2.6 -0 2.2
}

# ---- Jingles

effect_complete() { room=50; jingle 0 0 complete; }
effect_happy() { room=40; jingle 0 0 happy; }
effect_right() { room=35; jingle 0 0 right; }
effect_wrong() { jingle 0 0 wrong; }

effect_reward() {
    room=50
    jingle 0 0 reward
    scatter clink 10 800 800 -20 3000 5000
}

effect_special() {
    room=65
    jingle 0 0 special
    swish 0 -28 1100 6000 11000 tremolo 16 60
}

# Two calls: "ready" at 0.5 s and "go" at 1.3 s.
effect_readygo() {
    room=35
    swish 0 -20 520 900 4000
    jingle 500 0 readygo
}

# A chime for the end of the shift, then the bill prints line by line and is torn off.
effect_done_job() {
    local at
    jingle 0 0 done_job
    for ((at = 1550; at < 3450; at += 240)); do
        rasp $at -8 190 220 1900 75
        swish $at -16 190 2000 6000 tremolo 110 100
        knock $((at + 185)) -17 520
    done
    swish 3480 -8 180 1500 7000 tremolo 70 70
    bell 3620 -8 1200 2093
}

# ---- Bubble tea

effect_drop() {
    room=10
    ping 0 0 300 430/90
    snap 0 -12 80 300 2000
    bubble 35 -6 420
}

effect_drop_lid() {
    room=10
    knock 0 -2 360
    snap 0 -7 60 1200 5000
    knock 65 0 540
    ping 65 -4 200 240/160
}

# Also one for each pearl that lands, many at once.
effect_drop_straw() {
    level=-4
    bubble 0 0 480
    ping 0 -9 110 260/170
    bubble 70 -12 820
}

# pour PITCH: the tap slides in and opens, then tea runs from 1.3 s on, its glugs rising as the cup fills.
pour() {
    local at pitch late
    swish 0 -17 480 400 1800
    knock 480 -12 420
    rasp 720 -19 330 900/1250 2200 24
    knock 1150 -14 640
    stream 1280 -10 2650 600 4200 tremolo 11 35
    scatter bubble 110 1320 2450 -6 $(($1 * 3)) $(($1 * 8))
    for ((at = 1380; at < 3650; at += 135)); do
        roll pitch -25 25
        roll late 0 70
        bubble $((at + late)) $((-late / 12)) $(($1 + pitch + $1 * (at - 1380) / 3000))
    done
    bubble 3800 -8 $(($1 * 3))
}

effect_water1() { pour 230; }
effect_water2() { seed=2; pour 340; }

# Tea and ice thrown to one end of the cup and back.
effect_shake() {
    local at
    for at in 0 190; do
        swish $at -3 220 500 3800 tremolo 31 50
        scatter bubble 4 $((at + 20)) 150 -2 280 750
        scatter clink 3 $((at + 50)) 90 -9 1500 2800
        knock $((at + 60)) -8 310
    done
}

# ---- Burger and pizza

# A sauce bottle: one long squirt, then it splutters.
effect_squeeze() {
    rasp 0 -2 620 190/95 850 27
    squelch 40 -2 640
    rasp 700 -1 240 120/170 1100 33
    rasp 970 -3 200 150/80 750 41
    squelch 720 -4 440
    bubble 1180 -2 330
}

# A dollop lands and the ladle spreads it in circles.
effect_sauce() {
    local at
    ping 0 -2 280 300/90
    snap 0 -5 200 400 2800
    for at in 60 560 1060 1560; do
        swish $at -9 600 200 900
        squelch $((at + 40)) -3 420
    done
}

effect_spice() {
    local at
    level=-2
    for ((at = 0; at < 2200; at += 280)); do
        swish $at 0 130 3500 9000 tremolo 90 50
        swish $((at + 130)) -9 110 2800 7000
        knock $((at + 30)) -16 880
        scatter grain 6 $((at + 30)) 200 -5 3000 7000
    done
}

# Eight pushes in five seconds: a slap, a squash and a drag through the flour.
effect_knead() {
    local at pitch
    for ((at = 0; at < 4800; at += 610)); do
        roll pitch 190 260
        ping $at 0 330 $pitch/70
        snap $at -3 150 250 1800
        squelch $((at + 50)) -7 260
        swish $((at + 290)) -17 280 900 4000
    done
}

effect_clock() {
    local at
    loop=2000
    for at in 10 510 1010 1510; do
        knock $at 0 1320
        knock $((at + 250)) -1 940
    done
}

effect_grill_done() {
    room=35
    knock 0 -12 600
    bell 0 0 4500 1760
    swish 60 -24 1200 3000 9000
    scatter grain 14 100 900 -22 3000 7000
}

# The blade rolls through the crust for most of a second and meets the board.
effect_cut_pizza() {
    snap 0 -2 160 900 5000
    swish 0 -7 900 500 2600 tremolo 17 60
    swish 0 -15 500 4500 9000
    scatter grain 44 20 760 -1 1000 4500
    knock 820 -3 270
}

# ---- Eating and drinking

# crunch AT DB PITCH: teeth closing on something crisp.
crunch() {
    ping "$1" $(($2 - 7)) 180 210/90
    swish "$1" $(($2 - 9)) 190 $(($3 / 4)) "$3" tremolo 60 70
    scatter grain 16 "$1" 150 "$2" $(($3 / 4)) "$3"
}

# One crisp bite, then chewing that grows duller.
effect_eating() {
    room=5
    crunch 0 0 5200
    crunch 70 -2 3800
    crunch 420 -3 3200
    crunch 720 -4 2500
    crunch 1020 -6 1900
    crunch 1320 -8 1500
    squelch 1060 -16 380
}

# Two pulls on the straw, each with its swallow.
effect_drinking() {
    local at
    loop=1800 room=5
    for at in 10 910; do
        swish $at -6 660 900 2800 equalizer 1500 4q 10 tremolo 29 75
        rasp $((at + 40)) -14 520 70/130 1300 23
        scatter bubble 18 $((at + 30)) 500 -6 550 1500
        gulp $((at + 620)) -1
    done
}

# The straw rattles in the empty cup; a last swallow and a contented breath.
effect_drink_end() {
    swish 0 -2 800 1100 4500 equalizer 2100 4q 10 tremolo 24 100
    rasp 30 -7 700 55/110 1700 19
    scatter bubble 24 30 680 -4 800 2200
    gulp 830 0
    swish 1120 -8 620 500 3200 equalizer 850 5q 14 equalizer 1300 5q 12
}
