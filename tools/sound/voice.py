"""Spoken lines: Festival turns text into phones, hts_engine speaks them, and their timings move the mouth."""

import re
from dataclasses import dataclass
from functools import cache

import outputs
import programs
from sources import SOURCES, SourceError, read_rows, read_tables

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
LOUDNESS = -16
LEAD_IN = 0.06  # Seconds of silence kept before the first word, so that a line answers a tap at once.
MOUTH_FPS = 100

MOUTHS = {
    "AI": "aa ae ah ax ay aw hh",
    "E": "eh ey ih iy y",
    "FV": "f v",
    "L": "l el th dh",
    "MBP": "m em b p",
    "O": "ao ow oy",
    "U": "uh uw er axr",
    "WQ": "w r",
    "Rest": "pau h# brth",
}
MOUTH_OF_PHONE = {phone: mouth for mouth, phones in MOUTHS.items() for phone in phones.split()}

# Writes a line's labels for hts_engine, and the word of each phone. Festival's own synthesis is switched off, and
# it pauses at every stop and comma: left to itself it runs short sentences together.
PREAMBLE = """(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Synth_Method (lambda (utt) utt))
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree '((lisp_token_end_punc in ("." "!" "?" ":" "...")) ((BB))
                         ((lisp_token_end_punc in ("," ";")) ((B)) ((n.name is 0) ((BB)) ((NB))))))
(define (analyse text labels words)
  (let ((utt (SynthText text)) (out (fopen words "w")))
    (hts_dump_feats utt hts_feats_list labels)
    (mapcar (lambda (s) (format out "%s %s\\n" (item.name s) (item.feat s "R:SylStructure.parent.parent.name")))
            (utt.relation.items utt 'Segment))
    (fclose out)))
"""


@cache
def voices():
    return {name: tuple(settings) for _, (name, *settings) in read_rows(SOURCES / "voices.tsv")}


@cache
def pronunciations():
    return dict(cells for _, cells in read_rows(SOURCES / "pronunciations.tsv"))


@dataclass
class Line:
    text: str
    voice: tuple
    mended: list  # The pronunciations that the text uses, so that changing one remakes the line.

    def render(self, clip, folder):
        warp, pitch, pace = self.voice
        wav, durations = folder / "line.wav", folder / "line.dur"
        programs.run(
            *("hts_engine", "-m", MODEL, "-r", pace, "-a", warp, "-fm", pitch, "-jf", "1.5"),
            *("-ow", wav, "-od", durations, folder / "line.lab"),
        )
        times = [[int(tick) / 1e7 for tick in row.split()[:2]] for row in durations.read_text().splitlines()]
        cut = round(max(0, times[0][1] - LEAD_IN), 3)
        spans = mouth_spans(read_phones(folder), [(max(0, start - cut), end - cut) for start, end in times])
        outputs.write_record(outputs.mouth_path(clip), {"copy": self.text, "fps": MOUTH_FPS, "frames": spans})
        level = f"volume={programs.gain_to(LOUDNESS, wav)}dB,alimiter=limit=0.8:level=0:latency=1"
        outputs.write_clip(clip, wav, f"atrim=start={cut},asetpts=PTS-STARTPTS,{level}", "24k")


def mouth_spans(phones, times):
    """One [start frame, end frame, shape, word] for each run of phones that look alike."""
    spans = []
    for (phone, word), (start, end) in zip(phones, times, strict=True):
        shape = MOUTH_OF_PHONE.get(phone, "ETC")
        if spans and spans[-1][2] == shape:
            spans[-1][1] = round(end * MOUTH_FPS)
        else:
            spans.append([round(start * MOUTH_FPS), round(end * MOUTH_FPS), shape, "" if shape == "Rest" else word])
    return spans


def read_phones(folder):
    return [row.split(" ", 1) for row in (folder / "line.words").read_text().splitlines()]


def quoted(text):
    return '"' + str(text).replace("\\", "\\\\").replace('"', '\\"') + '"'


def lexicon_entry(word, spelling):
    """Festival's form of a pronunciation such as "t ih1 n t - l ih ng"."""
    syllables = (f"(({part.replace('1', '').strip()}) {int('1' in part)})" for part in spelling.split("-"))
    return f"(lex.add.entry '({quoted(word)} nil ({' '.join(syllables)})))\n"


def analyse(texts):
    """Writes line.lab and line.words into each folder of a {folder: text}. Festival is slow to start, so it runs
    once for them all."""
    if not texts:
        return
    script = PREAMBLE + "".join(lexicon_entry(*entry) for entry in pronunciations().items())
    for folder, text in texts.items():
        script += f"(analyse {quoted(text)} {quoted(folder / 'line.lab')} {quoted(folder / 'line.words')})\n"
    path = next(iter(texts)) / "all.scm"
    path.write_text(script)
    programs.run("festival", "-b", path)


def describe(text, folder):
    """Each word of a text with its phones."""
    analyse({folder: text})
    rows, last = [], None
    for phone, word in read_phones(folder):
        if phone != "pau":
            rows.append(f" {phone}" if word == last else f"\n{word}: {phone}")
        last = word
    return "".join(rows).strip()


def make_line(voice, text):
    if voice not in voices():
        raise SourceError(f'unknown voice "{voice}"; voices.tsv lists them')
    if not text.isascii() or not re.search("[A-Za-z0-9]", text):
        raise SourceError("the text must be words in plain ASCII")
    words = set(re.findall("[a-z]+", text.lower()))
    return Line(text, voices()[voice], sorted(entry for entry in pronunciations().items() if entry[0] in words))


def read_sounds():
    return read_tables("lines", "VO", "vo/{area}/", ("voice", "text"), make_line)
