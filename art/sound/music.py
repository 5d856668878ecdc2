"""The farm's tune: a slow waltz in G for guitar, flute and strings, with rests between its verses."""

from .synth import chance, chime, flute, guitar, looped, mix, pan, room, strings

BEAT = 60 / 88
BAR = 3 * BEAT

# The bass, then three notes to pick above it.
CHORDS = {
    "G": "G2 D3 B3 G4", "D": "D3 A3 D4 F#4", "D/F#": "F#2 D3 A3 D4", "Em": "E2 B2 G3 E4", "C": "C3 G3 C4 E4",
    "Am": "A2 E3 C4 E4", "Bm": "B2 F#3 B3 D4", "G/B": "B2 G3 D4 G4",
}
VERSE = "G D/F# Em C G/B Am D D G D/F# Em C Am D G G".split()
BRIDGE = "C D Bm Em C G/B Am D".split()
REST = "G C G C Em C Am D".split()

# Notes with their lengths in beats; "-" is a rest.
VERSE_TUNE = """B4:2 D5:1 | A4:2 F#4:1 | G4:1 B4:1 E5:1 | E5:2 -:1 | D5:1.5 B4:.5 G4:1 | C5:1.5 B4:.5 A4:1 | A4:3 | -:2 A4:1
                B4:2 D5:1 | F#5:1.5 E5:.5 D5:1 | E5:1 G5:1 B4:1 | C5:2 E5:1 | C5:1.5 B4:.5 A4:1 | F#4:2 A4:1 | G4:4 -:2"""
BRIDGE_TUNE = "E5:2 G5:1 | F#5:2 D5:1 | D5:1 F#5:1 D5:1 | B4:2 -:1 | C5:1 E5:1 G5:1 | D5:2 B4:1 | C5:1 B4:1 A4:1 | A4:2 -:1"


def accompaniment(chords):
    for bar, chord in enumerate(chords):
        notes = CHORDS[chord].split()
        picking = (0, 1, 2, 3, 2, 1) if bar % 4 < 3 else (0, 1, 2, 3)
        for eighth, string in enumerate(picking):
            level = (0.62 if eighth == 0 else 0.36) * chance.uniform(0.85, 1.1)
            at = bar * BAR + eighth * BEAT / 2 + chance.uniform(0, 0.014)
            yield at, pan(level * guitar(notes[string]), -0.35 + 0.1 * string)
        for note in notes[1:3]:
            yield bar * BAR, pan(0.05 * strings(note, BAR * 1.35), 0.3)


def melody(tune, first_bar, play):
    at = first_bar * BAR
    for word in tune.replace("|", " ").split():
        note, beats = word.split(":")
        seconds = float(beats) * BEAT
        if note != "-":
            yield at, pan(play(note, seconds) * chance.uniform(0.88, 1), 0.2)
        at += seconds


def farm_music():
    def on_flute(note, seconds):
        return 0.2 * flute(note, seconds + 0.08)

    def on_guitar(note, _):
        return mix((0, 0.5 * guitar(note)), (0, 0.04 * chime(note)))

    chords = REST[:4] + VERSE + BRIDGE + VERSE + REST
    band = mix(*accompaniment(chords), *melody(VERSE_TUNE, 4, on_flute), *melody(BRIDGE_TUNE, 20, on_flute),
               *melody(VERSE_TUNE, 28, on_guitar))
    return looped(room(band, 2.2, 0.42), len(chords) * BAR)


def menu_music():
    """A few bars of the same guitar."""
    return room(mix(*accompaniment(["G", "C", "D", "G"])), 2.2, 0.42)
