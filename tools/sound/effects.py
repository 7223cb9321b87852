"""Effects: layers of gliding tones, filtered noise and notes played on the soundfont."""

import array
import math
import random
import wave
from dataclasses import dataclass

import outputs
import programs
from programs import RATE
from sources import SourceError, read_tables

LEVEL = 0.11  # Root mean square of an effect's loudest tenth of a second: a little under the voice.
PEAK = 0.6
DEFAULTS = {
    "at": 0,
    "gain": 1,
    "attack": 0.004,
    "decay": 2,
    "repeat": 1,
    "every": 0.1,
    "rise": 1,
    "scatter": 0,
    "bright": 0,
    "wobble": 0,
    "q": 2,
    "step": 0.1,
    "ring": 0.6,
}


def glide(pitches, position):
    """The frequency at a position from 0 to 1 along a list of pitches."""
    if len(pitches) == 1:
        return pitches[0]
    index, fraction = divmod(position * (len(pitches) - 1), 1)
    low, high = pitches[int(index)], pitches[int(index) + 1]
    return low * (high / low) ** fraction


def tone(pitches, count, options, _):
    phase = 0
    for index in range(count):
        wobble = 1 + 0.06 * math.sin(math.tau * options["wobble"] * index / RATE)
        phase += math.tau * glide(pitches, index / count) * wobble / RATE
        yield math.sin(phase) + options["bright"] * (math.sin(2 * phase) / 2 + math.sin(3 * phase) / 3)


def noise(pitches, count, options, chance):
    """White noise through a state-variable band-pass filter whose centre glides."""
    low = band = 0
    for index in range(count):
        step = 2 * math.sin(math.pi * min(glide(pitches, index / count), 6000) / RATE)
        low += step * band
        band += step * (chance.uniform(-1, 1) - low - band / options["q"])
        yield band


def normalised(samples):
    peak = max(map(abs, samples))
    if peak == 0:
        raise SourceError("a layer makes no sound")
    return [sample / peak for sample in samples]


def synthesise(source, pitches, seconds, options, chance):
    count = round(seconds * RATE)
    attack = max(1, options["attack"] * RATE)
    release = 0.01 * RATE  # Even a layer that does not decay must not end with a click.
    return [
        sample * min(1, index / attack, (count - index) / release) * (1 - index / count) ** options["decay"]
        for index, sample in enumerate(source(pitches, count, options, chance))
    ]


def play_notes(program, notes, options, folder):
    tempo = round(60 / options["step"])
    abc = f"X:1\nT:Effect\nM:none\nL:1/4\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n%%MIDI nobeataccents\n{notes}\n"
    with wave.open(str(programs.play_abc(abc, folder))) as recording:
        stereo = array.array("h", recording.readframes(recording.getnframes()))
    mono = normalised([left + right for left, right in zip(stereo[::2], stereo[1::2])])
    heard = [index for index, sample in enumerate(mono) if abs(sample) > 0.02]
    mono = mono[max(0, heard[0] - 96) : heard[-1]]
    fade = min(len(mono), options["ring"] * RATE)
    return [sample * min(1, (len(mono) - index) / fade) for index, sample in enumerate(mono)]


def render_layer(text, folder):
    """Yields the start time and the samples of each repeat of a layer."""
    kind, first, second, *settings = text.split()
    options = dict(DEFAULTS)
    for name, value in (setting.split("=") for setting in settings):
        if name not in DEFAULTS:
            raise SourceError(f'unknown option "{name}"')
        options[name] = float(value)
    if kind not in ("tone", "noise", "notes"):
        raise SourceError(f'unknown layer "{kind}"')

    chance = random.Random(text)
    for number in range(int(options["repeat"])):
        if kind == "notes":
            samples = play_notes(int(first), second, options, folder)
        else:
            shift = options["rise"] ** number * 2 ** chance.uniform(-options["scatter"], options["scatter"])
            pitches = [float(pitch) * shift for pitch in first.split(">")]
            samples = synthesise(tone if kind == "tone" else noise, pitches, float(second), options, chance)
        start = options["at"] + options["every"] * (number + options["scatter"] * chance.random())
        yield start, [sample * options["gain"] for sample in normalised(samples)]


def levelled(samples):
    window = RATE // 10
    energy = max(sum(s * s for s in samples[start : start + window]) for start in range(0, len(samples), window // 4))
    gain = min(LEVEL / math.sqrt(energy / window), PEAK / max(map(abs, samples)))
    return [sample * gain for sample in samples]


@dataclass
class Effect:
    recipe: str

    def render(self, clip, folder):
        mix = []
        for layer in self.recipe.split(" + "):
            try:
                repeats = list(render_layer(layer, folder))
            except ValueError:
                raise SourceError(f'cannot read the layer "{layer}"') from None
            for start, samples in repeats:
                offset = round(start * RATE)
                mix.extend([0] * (offset + len(samples) - len(mix)))
                for index, sample in enumerate(samples, offset):
                    mix[index] += sample

        wav = folder / "effect.wav"
        with wave.open(str(wav), "wb") as recording:
            recording.setparams((1, 2, RATE, 0, "NONE", ""))
            recording.writeframes(array.array("h", (round(sample * 32767) for sample in levelled(mix))).tobytes())
        outputs.write_clip(clip, wav, "anull", "40k")


def read_sounds():
    return read_tables("effects", "SFX", "sfx/", ("recipe",), Effect)
