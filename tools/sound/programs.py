"""The outside programs that the generator drives (see tools/packages.txt)."""

import re
import subprocess

from sources import SourceError

RATE = 48000
SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"


def run(*command):
    """Runs a program, without a shell, and returns all that it printed."""
    try:
        result = subprocess.run(map(str, command), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except FileNotFoundError:
        raise SourceError(f"{command[0]} is missing: install the packages in tools/packages.txt") from None
    if result.returncode != 0:
        raise SourceError(f"{command[0]} failed:\n{result.stdout[-2000:]}")
    return result.stdout


def gain_to(target, wav):
    """The gain in decibels that brings a recording to `target` LUFS. The padding lets short clips be measured."""
    report = run("ffmpeg", "-nostdin", "-i", wav, "-af", "apad=pad_dur=0.4,ebur128", "-f", "null", "-")
    return round(target - float(re.findall(r"I:\s+(-?[\d.]+) LUFS", report)[-1]), 1)


def play_abc(abc, folder):
    """Plays an ABC tune on the soundfont and returns the path of the stereo recording."""
    source, midi, wav = (folder / name for name in ("played.abc", "played.mid", "played.wav"))
    source.write_text(abc, encoding="utf-8")
    report = run("abc2midi", source, "-o", midi)
    if re.search("Error|Warning", report):
        raise SourceError(report)
    run(
        *("fluidsynth", "-ni", "-C0", "-g", "0.5", "-r", RATE, "-o", "synth.dynamic-sample-loading=1"),
        *("-F", wav, SOUNDFONT, midi),
    )
    return wav
