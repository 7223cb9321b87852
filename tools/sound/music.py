"""Looping tunes, written in ABC."""

import array
import re
import wave
from dataclasses import dataclass
from fractions import Fraction

import outputs
import programs
from sources import SOURCES, Sound, SourceError

LOUDNESS = -26
BLEND = programs.RATE // 50


def keep_middle_pass(wav, length):
    """Cuts a recording of three passes to the middle one, which begins with the ring of its own ending. No two passes
    are quite in phase, so its first moment is blended from what followed its last."""
    with wave.open(str(wav)) as recording:
        parameters = recording.getparams()
        recording.setpos(length)
        samples = array.array("h", recording.readframes(length + BLEND))
    end = length * parameters.nchannels
    for index, following in enumerate(samples[end:]):
        samples[index] = round(following + (samples[index] - following) * index / (len(samples) - end))
    with wave.open(str(wav), "wb") as recording:
        recording.setparams(parameters)
        recording.writeframes(samples[:end].tobytes())


@dataclass
class Tune:
    abc: str

    def field(self, pattern):
        match = re.search(f"^{pattern}$", self.abc, re.MULTILINE)
        if not match:
            raise SourceError(f"the tune's header needs a line like {pattern}")
        return match.groups()

    def seconds(self):
        """The length of one pass: the bars of the parts in their playing order. Each bar ends with one bar line."""
        (order,), (metre,) = self.field(r"P:([A-Z]{2,})"), self.field(r"M:(\d+/\d+)")
        beat, tempo = self.field(r"Q:(\d+/\d+)=(\d+)")
        _, *parts = re.split(r"^P:([A-Z])$", self.abc, flags=re.MULTILINE)
        bars = {name: body.count("|") for name, body in zip(parts[::2], parts[1::2])}
        return sum(bars[name] for name in order) * Fraction(metre) / Fraction(beat) * 60 / int(tempo)

    def render(self, clip, folder):
        wav = programs.play_abc(re.sub(r"^P:([A-Z]{2,})$", r"P:\1\1\1", self.abc, flags=re.MULTILINE), folder)
        keep_middle_pass(wav, round(self.seconds() * programs.RATE))
        outputs.write_clip(clip, wav, f"volume={programs.gain_to(LOUDNESS, wav)}dB", "48k")


def read_sounds():
    return [
        Sound(f"music/{path.stem}", "music", "MUSIC", {"loop": True}, [Tune(path.read_text(encoding="utf-8"))])
        for path in sorted((SOURCES / "tunes").glob("*.abc"))
    ]
