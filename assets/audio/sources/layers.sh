# The pieces that effects are made of. Each call adds layers to the effect being rendered.
# Every piece starts with AT (when, in ms) and DB (how loud); lengths are in ms and pitches in Hz.

# ms LENGTH: a time as SoX takes it.
ms() { echo "$(($1 * RATE / 1000))s"; }

begin_layers() {
    layers=()
    seed=1
    [[ -f $work/noise.wav ]] || sox -r $RATE -n -b 32 "$work/noise.wav" synth 12 whitenoise gain -6
}

# mix_layers WAV [EFFECT...]. SoX mixes no fewer than two inputs, hence the muted one.
mix_layers() { sox --combine mix "${layers[@]}" -v 0 "$work/noise.wav" -b 32 "$@"; }

# roll NAME LOW HIGH: sets a variable to the next number of a fixed pseudo-random series.
roll() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    printf -v "$1" %d $(($2 + (seed >> 8) % ($3 - $2 + 1)))
}

# layer AT DB INPUT [EFFECT...]
layer() {
    local file=$work/layer${#layers[@]}.wav
    sox -r $RATE "$3" -b 32 "$file" "${@:4}" norm $(($2 - 24)) pad "$(ms $1)"
    layers+=(-v 1 "$file")
}

# noise AT DB LENGTH LOW HIGH [EFFECT...]: a band of noise, never the same stretch twice.
noise() {
    local from
    roll from 0 7000
    layer "$1" "$2" "$work/noise.wav" trim "$(ms $from)" "$(ms $3)" highpass "$4" lowpass "$5" lowpass "$5" "${@:6}"
}

# ping AT DB LENGTH PITCH: a struck sine that dies away. PITCH may be a glide, such as 400/200.
ping() { layer "$1" "$2" -n synth "$(ms $3)" sine "$4" gain -3 fade h 0.002 fade l 0 -0 "$(ms $(($3 - 1)))"; }

# snap AT DB LENGTH LOW HIGH: a burst of noise that dies away.
snap() { noise "$@" fade h 0.0005 fade l 0 -0 "$(ms $(($3 - 1)))"; }

# swish AT DB LENGTH LOW HIGH [EFFECT...]: noise that swells and ebbs.
swish() { noise "$@" fade h "$(ms $(($3 * 3 / 10)))" -0 "$(ms $(($3 * 6 / 10)))"; }

# stream AT DB LENGTH LOW HIGH [EFFECT...]: steady noise with soft ends.
stream() { noise "$@" fade h 0.12 -0 0.3; }

# rasp AT DB LENGTH PITCH RESONANCE FLUTTER: a fluttering buzz through a narrow opening.
rasp() {
    layer "$1" "$2" -n synth "$(ms $3)" sawtooth "$4" gain -6 bandpass "$5" 2q lowpass 4000 tremolo "$6" 70 \
        fade h "$(ms $(($3 / 5)))" -0 "$(ms $(($3 / 2)))"
}

# bubble AT DB PITCH: rises as it dies, and the bigger it is the longer it rings.
bubble() { ping "$1" "$2" $((40 + 70000 / $3)) "$3/$(($3 * 3))"; }

# grain AT DB PITCH: one crumb, crackle or droplet.
grain() { snap "$1" "$2" 45 $(($3 * 2 / 3)) $(($3 * 3 / 2)); }

# knock AT DB PITCH: wood or hard plastic.
knock() {
    ping "$1" "$2" 170 "$3"
    ping "$1" $(($2 - 8)) 90 $(($3 * 23 / 10))
    snap "$1" $(($2 - 8)) 30 "$3" 6000
}

# bell AT DB LENGTH PITCH
bell() {
    ping "$1" "$2" "$3" "$4"
    ping "$1" $(($2 - 9)) "$3" $(($4 + 5))
    ping "$1" $(($2 - 11)) $(($3 / 2)) $(($4 * 276 / 100))
    ping "$1" $(($2 - 20)) $(($3 / 5)) $(($4 * 41 / 10))
}

# clink AT DB PITCH: a coin or an ice cube.
clink() {
    ping "$1" "$2" 260 "$3"
    ping "$1" $(($2 - 5)) 170 $(($3 * 159 / 100))
    ping "$1" $(($2 - 10)) 90 $(($3 * 23 / 10))
}

# squelch AT DB LENGTH: something soft and wet being pressed.
squelch() {
    swish "$1" $(($2 - 5)) "$3" 350 1700 tremolo 37 80
    scatter bubble $(($3 / 40)) "$1" "$3" $(($2 - 3)) 350 1100
    scatter grain $(($3 / 40)) "$1" "$3" $(($2 - 9)) 1800 4500
}

# gulp AT DB
gulp() {
    ping "$1" "$2" 200 340/110
    grain "$1" $(($2 - 12)) 1300
    bubble $(($1 + 75)) "$2" 230
}

# jingle AT DB NAME: a score from jingles/.
jingle() {
    perform "jingles/$3.abc" "$work/jingle.wav"
    layer "$1" "$2" "$work/jingle.wav" channels 1
}

# scatter PIECE COUNT AT LENGTH DB LOW HIGH: strews a piece that takes AT DB PITCH over a stretch of time.
scatter() {
    local i late softer pitch
    for ((i = 0; i < $2; i++)); do
        roll late 0 $(($4 / $2))
        roll softer 0 9
        roll pitch "$6" "$7"
        "$1" $(($3 + i * $4 / $2 + late)) $(($5 - softer)) "$pitch"
    done
}
