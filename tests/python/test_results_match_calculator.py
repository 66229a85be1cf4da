"""Every calculation of the module gives the calculator's own document, bit for
bit: the same libraries behind both, over a table of wings."""
import csv
import io
import math

import numpy as np
import pytest

import wingdiv
from calculator import document, run, typed

# Wings of every section model: the defaults, other planforms, units typed as texts.
SECTION_WINGS = [
    ("torsion_box", {}),
    ("torsion_box", {"b": 12, "ls": 2.1, "ln": 0.9, "t1": "1.2mm", "G": "26GPa"}),
    ("torsion_box", {"eta": 0.55, "kh": 0.1, "aircraft_class": "Jedrilica"}),
    ("solid_rect", {}),
    ("solid_rect", {"b": 9.5, "kh": 0.08, "rho": "1.0kg/m3"}),
    ("full_naca", {}),
    ("full_naca", {"naca_family": "NACA 5", "naca_code": "23015", "ls": 1.8}),
    ("naca_box", {}),
    ("naca_box", {"naca_code": "4415", "t2": "1.5mm", "x_rear": 0.6}),
]


@pytest.mark.parametrize("model,inputs", SECTION_WINGS)
def test_section_result_is_the_calculators_json(model, inputs):
    expected = document("section", model, *typed(inputs))
    result = wingdiv.section(model, **inputs)
    assert expected.pop("schema") == 2
    assert result.units == expected.pop("units")
    assert result.to_dict() == expected
    assert result.V_div == expected["V_div"] and result["inputs"]["b"] == expected["inputs"]["b"]


def test_the_class_keyword_is_the_class_option():
    expected = document("section", "torsion_box", "--class", "Jedrilica")
    assert wingdiv.section("torsion_box", aircraft_class="Jedrilica")["aircraft_class"] == expected["aircraft_class"]


GALERKIN_WINGS = [
    ({}, []),
    ({"L": 4.5, "t": "1mm", "Cr": 1.1}, ["--exact"]),
    ({"M": 6, "G": "30GPa", "h_rel": 0.14}, ["--twist", "300"]),
    ({"rho": 0.9, "e": 0.2}, ["--exact", "--twist", "1080km/h"]),
]


@pytest.mark.parametrize("inputs,options", GALERKIN_WINGS)
def test_galerkin_result_is_the_calculators_json(inputs, options):
    expected = document("galerkin", *typed(inputs), *options)
    keywords = dict(inputs)
    keywords["exact"] = "--exact" in options
    if "--twist" in options:
        keywords["twist"] = options[options.index("--twist") + 1]
    result = wingdiv.galerkin(**keywords)
    expected.pop("schema")
    assert result.units == expected.pop("units")
    assert result.to_dict() == expected


@pytest.mark.parametrize("inputs", [{}, {"eta": 0.6, "L": 5, "Ct": 0.5}])
def test_compare_result_is_the_calculators_json(inputs):
    expected = document("compare", *typed(inputs), "--class", "Jedrilica")
    result = wingdiv.compare(aircraft_class="Jedrilica", **inputs)
    expected.pop("schema")
    assert result.units == expected.pop("units")
    assert result.to_dict() == expected


def envelope_cell(text):
    if text in ("true", "false"):
        return text == "true"
    return float(text) if text else None


@pytest.mark.parametrize(
    "inputs,options",
    [
        ({}, {}),
        ({"t": "1.2mm"}, {"h_max": "8000m", "h_step": 500, "dive_speed": 180}),
        ({"L": 4}, {"h_max": 6000, "h_step": 2000, "exact": True, "incompressible": True}),
    ],
)
def test_envelope_columns_are_the_calculators_csv(inputs, options):
    arguments = list(typed(inputs))
    for keyword, flag in (("h_max", "--h-max"), ("h_step", "--h-step"), ("dive_speed", "--dive-speed")):
        if keyword in options:
            arguments += [flag, str(options[keyword])]
    arguments += [flag for keyword, flag in (("exact", "--exact"), ("incompressible", "--incompressible"))
                  if options.get(keyword)]
    records = list(csv.reader(io.StringIO(run("envelope", *arguments, "--csv").lstrip("\ufeff"))))
    header, rows = records[0], records[1:]
    result = wingdiv.envelope(**options, **inputs)
    assert len(result) == len(header)
    for position, title in enumerate(header):
        key = title.split(" [")[0]
        column = result[key]
        assert len(column) == len(rows)
        for row, value in zip(rows, column):
            cell = envelope_cell(row[position])
            if cell is None:
                assert value is None or (isinstance(value, float) and math.isnan(value))
            else:
                assert value == cell


def test_twist_is_the_galerkin_twist_at_each_speed():
    speeds = np.array([[120.0, 250.0], [300.0, 400.0]])
    twist = wingdiv.twist(speeds, L=4.5)
    assert twist["theta_tip"].shape == speeds.shape and twist.units["theta_tip"] == "deg"
    for index in np.ndindex(speeds.shape):
        one = document("galerkin", "L=4.5", "--twist", repr(float(speeds[index])))
        assert twist["theta_tip"][index] == one["theta_tip"]
        assert twist["regime"][index] == one["regime"]


def test_classes_are_the_calculators():
    assert wingdiv.classes() == document("classes")["classes"]


def test_version_is_the_programs():
    assert run("--version").split()[-1] == wingdiv.__version__


def test_values_read_one_by_one_are_those_of_the_whole_mapping():
    # A value is made when it is read: the single reads, the views and to_dict() agree.
    expected = document("galerkin", "--exact", "--twist", "300")
    expected.pop("schema"), expected.pop("units")
    single = wingdiv.galerkin(exact=True, twist=300)
    assert single.convergence[0].V_D == expected["convergence"][0]["V_D"]
    assert single.convergence[0].units == {"M": "-", "V_D": "m/s", "change": "%"}
    assert single["exact"].to_dict() == expected["exact"]
    assert single.get("no_such_key", 7) == 7 and "V_D" in single and 1 not in single
    whole = wingdiv.galerkin(exact=True, twist=300)
    assert list(whole) == list(expected) and len(whole) == len(expected)
    assert {key: whole[key] for key in whole} == dict(whole.items())
    assert whole.to_dict() == expected and single == whole
