"""Clicks, chimes, hooves and the crowd."""

import numpy as np

from .synth import burst, chance, chime, clock, envelope, guitar, horn, looped, marimba, mix, noise, room, run, struck, wood


def thud(pitch, life=0.03):
    return struck(pitch, [(1, 1, life), (1.7, 0.5, life * 0.6), (3.1, 0.25, life * 0.4)], life * 7, attack=0.003)


def hoof():
    clop = wood(chance.uniform(430, 560), 0.014)
    return mix((0, thud(chance.uniform(125, 160))), (0.002, 0.55 * clop), (0.004, 0.09 * burst(0.09, 500, 4200)))


def hooves():
    """Eight strides of a gallop. It is pitched down for every slower gait, so it is recorded bright."""
    stride, strides = 0.42, 8
    footfalls = [(0, 0.6), (0.15, 0.75), (0.3, 0.7), (0.5, 1)]
    beats = [((i + share) * stride + chance.uniform(0.01, 0.018), hoof() * weight * chance.uniform(0.85, 1))
             for i in range(strides) for share, weight in footfalls]
    return looped(mix(*beats), stride * strides)


def swish(seconds, low, high):
    t = clock(seconds)
    rise = t / seconds
    air = noise(seconds, low, low * 2) * (1 - rise) + noise(seconds, high / 2, high) * rise * 0.6
    return air * envelope(t, seconds * 0.4, seconds * 0.6)


def footstep():
    return mix((0, 0.7 * thud(105, 0.02)), (0, 0.2 * burst(0.1, 500, 3500, 0.008)), (0.045, 0.1 * burst(0.1, 900, 5000, 0.01)))


def knocked_pole():
    bounces = [(0, 1, 330), (0.07, 0.4, 520), (0.36, 0.75, 250), (0.52, 0.45, 262), (0.62, 0.25, 255), (0.68, 0.12, 270)]
    return room(mix((0.36, 0.5 * thud(90)), *((at, level * wood(pitch, 0.045)) for at, level, pitch in bounces)), 0.5, 0.2)


def applause(seconds=4.5):
    claps = []
    for _ in range(46):
        pitch, gap, level = chance.uniform(650, 1900), chance.uniform(0.19, 0.3), chance.uniform(0.25, 1)
        for at in np.arange(chance.uniform(0, 0.5), seconds * chance.uniform(0.55, 1), gap):
            claps.append((at + chance.normal(0, 0.012), level * (1 - 0.7 * at / seconds) * burst(0.035, pitch, pitch * 2.2)))
    return room(mix(*claps), 0.9, 0.55)


def fanfare():
    calls = [(0, "G3", 0.16), (0.16, "C4", 0.16), (0.32, "E4", 0.16), (0.48, "G4", 0.3), (0.8, "E4", 0.16)]
    chord = [(0.96, note, 1.1) for note in ("C4", "E4", "G4", "C5")]
    parts = [(at, horn(note, seconds)) for at, note, seconds in calls]
    parts += [(at, 0.45 * horn(note, seconds)) for at, note, seconds in chord]
    return room(mix(*parts, (0.96, 0.3 * run(chime, "C6 E6 G6", 0.08))), 1.2, 0.35)


def airy(sound):
    return room(sound, 0.7, 0.22)


def all_effects():
    """Each sound by its resource path, with the level of its peak."""
    return {
        "ui/click": (wood(880), 0.45),
        "ui/click2": (wood(660), 0.45),
        "ui/clip3": (mix((0, wood(780)), (0.05, 0.7 * wood(1040))), 0.45),
        "ui/fx": (airy(run(chime, "G5 D6", 0.08)), 0.45),
        "ui/game_play": (airy(run(guitar, "G3 B3 D4 G4 B4", 0.045)), 0.55),
        "ui/victory": (fanfare(), 0.65),
        "ui/loss": (airy(run(guitar, "E4 D4 B3 G3", 0.22)), 0.5),
        "ui/strike": (wood(360, 0.04), 0.55),
        "ui/block": (mix((0, wood(300, 0.03)), (0.11, wood(240, 0.035))), 0.5),
        "ui/workout_finish": (airy(run(chime, "C5 E5 G5 C6", 0.11)), 0.55),
        "ui/coach_msg": (airy(run(marimba, "E5 G5", 0.12)), 0.45),
        "ui/clip_extra": (airy(run(chime, "B5 E6", 0.07)), 0.45),
        "world/button1": (wood(820), 0.45),
        "world/button2": (wood(1040, 0.016), 0.42),
        "world/button_cancel": (mix((0, wood(620)), (0.06, 0.8 * wood(465))), 0.42),
        "world/button_selection": (mix((0, 0.6 * wood(880)), (0, marimba("A5"))), 0.4),
        "world/panel_move": (swish(0.32, 350, 2400), 0.16),
        "world/action_point_selected": (airy(run(marimba, "D5 A5", 0.09)), 0.45),
        "world/action_point_arrive": (airy(run(chime, "G5 B5 D6", 0.09)), 0.45),
        "world/canvas_option_show": (mix((0, 0.1 * swish(0.2, 400, 2400)), (0.1, marimba("G4"))), 0.35),
        "world/msg_and_world_menu_show": (airy(run(marimba, "G4 D5", 0.07)), 0.38),
        "world/world_mode_change": (airy(run(guitar, "D3 A3 D4 F#4", 0.035)), 0.42),
        "world/rider_foot_step": (footstep(), 0.22),
        "world/level_up": (airy(mix((0, run(chime, "G4 B4 D5 G5 B5 D6 G6", 0.085)), (0.5, run(guitar, "G2 D3 G3 B3", 0.03)))), 0.62),
        "hooves": (hooves(), 0.6),
        "take_off": (mix((0, hoof()), (0.05, hoof()), (0.06, 0.13 * swish(0.5, 250, 1500))), 0.6),
        "fault": (knocked_pole(), 0.7),
        "applause": (applause(), 0.55),
        "typing": (wood(1500, 0.006), 0.14),
        "finish": (mix((0, fanfare()), (0.5, 0.22 * applause())), 0.65),
    }
