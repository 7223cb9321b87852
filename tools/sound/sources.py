"""Sounds as the sources describe them, and the reading of the source tables."""

import re
from dataclasses import dataclass, field
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SOURCES = ASSETS / "sound-sources"
SWITCHES = ("loop", "cannotOverride", "canOverlap", "random")


class SourceError(Exception):
    """A fault that the author of a source file can mend."""


@dataclass
class Clip:
    key: str
    recipe: object  # Has render(clip, folder); its repr holds everything that decides how the clip sounds.


@dataclass
class Sound:
    """One sound configuration."""

    address: str
    area: str
    group: str
    settings: dict = field(default_factory=dict)
    recipes: list = field(default_factory=list)

    @property
    def clips(self):
        if len(self.recipes) == 1:
            return [Clip(self.address, self.recipes[0])]
        return [Clip(f"{self.address}.{number}", recipe) for number, recipe in enumerate(self.recipes, 1)]


def read_rows(path):
    """Yields the line number and the cells of each row that is neither blank nor a comment."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if line.strip() and not line.startswith("#"):
            yield number, [cell.strip() for cell in line.strip().split("\t")]


def parse_flags(text):
    settings = {}
    for flag in text.replace(",", " ").split():
        if flag in SWITCHES:
            settings[flag] = True
        elif re.fullmatch(r"volume=\d*\.?\d+", flag):
            settings["volumeScale"] = float(flag.partition("=")[2])
        else:
            raise SourceError(f'unknown flag "{flag}"')
    return settings


def read_tables(folder, group, prefix, columns, make_recipe):
    """Reads every table of a folder. A row is an address, the given columns and optional flags; rows that share an
    address are the clips of one sound."""
    sounds = {}
    for path in sorted((SOURCES / folder).glob("*.tsv")):
        area = path.stem
        start = prefix.format(area=area)
        for number, (address, *cells) in read_rows(path):
            try:
                if len(cells) - len(columns) not in (0, 1):
                    raise SourceError(f"expected, between tabs: address, {', '.join(columns)} and optional flags")
                if not re.fullmatch(re.escape(start) + r"[A-Za-z0-9_-]+", address):
                    raise SourceError(f'the address must be "{start}" and a name of letters, digits and dashes')
                sound = sounds.setdefault(address, Sound(address, area, group))
                if sound.area != area:
                    raise SourceError(f"{address} is already in {sound.area}.tsv")
                sound.recipes.append(make_recipe(*cells[: len(columns)]))
                sound.settings.update(parse_flags("".join(cells[len(columns) :])))
            except SourceError as error:
                raise SourceError(f"{folder}/{path.name}:{number}: {error}") from None
    return list(sounds.values())
