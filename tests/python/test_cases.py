"""Case files in the programs' format: written as --save-case writes them,
read as --case reads them, and round-tripped through the calculations."""
import json

import pytest

import wingdiv
from calculator import document, run


@pytest.mark.parametrize(
    "program,model,inputs,command",
    [
        ("orvanta", "torsion_box", {"b": 12, "t1": "1.2mm", "aircraft_class": "Jedrilica"}, ["section", "torsion_box"]),
        ("orvanta", "naca_box", {"naca_code": "4415", "ls": "180cm"}, ["section", "naca_box"]),
        ("quellis", "galerkin", {"L": 4.5, "G": "30GPa", "M": 5}, ["galerkin"]),
    ],
)
def test_a_written_case_is_the_calculators_and_reads_back(tmp_path, program, model, inputs, command):
    ours, theirs = tmp_path / "ours.json", tmp_path / "theirs.json"
    wingdiv.write_case(str(ours), program, model, inputs)
    run(*command, *[f"{key}={value}" for key, value in inputs.items()], "--save-case", str(theirs))
    assert ours.read_bytes() == theirs.read_bytes()

    case = wingdiv.read_case(str(ours))
    assert (case.program, case.model) == (program, model)
    if program == "orvanta":
        from_case, typed = wingdiv.section(model, **case.inputs), wingdiv.section(model, **inputs)
    else:
        from_case, typed = wingdiv.galerkin(**case.inputs), wingdiv.galerkin(**inputs)
    assert from_case == typed
    calculated = document(*command, "--case", str(ours))
    calculated.pop("schema"), calculated.pop("units")
    assert from_case.to_dict() == calculated


def test_a_refused_case_is_not_written_and_the_old_file_stays(tmp_path):
    path = tmp_path / "case.json"
    path.write_text("old")
    with pytest.raises(wingdiv.InputError) as refused:
        wingdiv.write_case(str(path), "orvanta", "torsion_box", {"b": -5})
    assert refused.value.key == "b" and path.read_text() == "old"
    with pytest.raises(wingdiv.InputError):
        wingdiv.write_case(str(path), "quellis", "torsion_box", {})


def test_an_unwritable_case_names_its_file(tmp_path):
    missing = tmp_path / "no" / "case.json"
    with pytest.raises(OSError) as failed:
        wingdiv.write_case(str(missing), "quellis", "galerkin", {})
    assert str(missing) in str(failed.value)


def test_a_file_that_is_no_case_is_refused_by_name(tmp_path):
    path = tmp_path / "wing.json"
    path.write_text(json.dumps({"format": "other"}))
    with pytest.raises(wingdiv.InputError) as refused:
        wingdiv.read_case(str(path))
    assert str(path) in str(refused.value)


def test_the_display_settings_of_a_galerkin_case_are_left_out(tmp_path):
    path = tmp_path / "case.json"
    wingdiv.write_case(str(path), "quellis", "galerkin", {"t": "1mm"})
    inputs = wingdiv.read_case(str(path)).inputs
    assert "V_max" not in inputs and "graphs" not in inputs and inputs["t"] == "0.001"
