"""The generated files: where they go, what they hold, and whether they are up to date."""

import hashlib
import json
import shutil

import programs
from sources import ASSETS

AUDIO = ASSETS / "audio"
LOCALE = ASSETS / "localisation" / "en-GB"


def clip_path(clip):
    return AUDIO / f"{clip.key}.opus"


def mouth_path(clip):
    return AUDIO / f"{clip.key}.mouth.json"


def configuration_path(sound):
    return AUDIO / f"{sound.address}.json"


TABLES = {"AudioAssetTable": clip_path, "LipSyncAssetTable": mouth_path}


def address_of(path):
    return path.relative_to(ASSETS).as_posix()


def fingerprint(clip):
    return hashlib.sha256(repr(clip.recipe).encode()).hexdigest()[:16]


def is_current(clip):
    """A clip carries its recipe's fingerprint as a tag, so there is no list of stamps to keep in step."""
    path = clip_path(clip)
    return path.exists() and fingerprint(clip).encode() in path.read_bytes()[:512]


def write_text(path, text):
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def write_record(path, record):
    write_text(path, json.dumps(record, separators=(",", ":")) + "\n")


def write_clip(clip, wav, filters, bit_rate):
    encoded = wav.with_suffix(".opus")
    programs.run(
        *("ffmpeg", "-nostdin", "-i", wav, "-af", filters, "-ar", programs.RATE, "-c:a", "libopus", "-b:a", bit_rate),
        *("-fflags", "+bitexact", "-flags:a", "+bitexact", "-metadata", f"recipe={fingerprint(clip)}", encoded),
    )
    clip_path(clip).parent.mkdir(parents=True, exist_ok=True)
    shutil.move(encoded, clip_path(clip))


def write_configuration(sound):
    references = [{"key": clip.key, "clip": address_of(clip_path(clip))} for clip in sound.clips]
    settings = dict(sorted(sound.settings.items()))
    write_record(configuration_path(sound), {"group": sound.group, **settings, "audioReferences": references})


def write_tables(sounds):
    """Writes each area's fragment of the localised asset tables."""
    spoken = [sound for sound in sounds if sound.group == "VO"]
    for area in {sound.area for sound in spoken}:
        clips = [clip for sound in spoken if sound.area == area for clip in sound.clips]
        for table, path_of in TABLES.items():
            entries = {clip.key: address_of(path_of(clip)) for clip in clips}
            write_text(LOCALE / table / f"{area}.json", json.dumps(entries, indent=0, sort_keys=True) + "\n")


def remove_orphans(sounds):
    """Deletes the generated files whose source has gone."""
    wanted = set()
    for sound in sounds:
        wanted.add(configuration_path(sound))
        wanted.update(path_of(clip) for clip in sound.clips for path_of in TABLES.values())
        if sound.group == "VO":
            wanted.update(LOCALE / table / f"{sound.area}.json" for table in TABLES)
    for folder in [AUDIO / "vo", AUDIO / "sfx", AUDIO / "music"] + [LOCALE / table for table in TABLES]:
        for path in folder.rglob("*"):
            if path.is_file() and path not in wanted:
                path.unlink()
