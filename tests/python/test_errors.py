"""A refused value raises InputError with the calculator's message and the key
at fault, as typed; nothing computes to NaN where a single call failed."""
import subprocess

import pytest

import wingdiv
from calculator import program


def calculator_message(*arguments):
    done = subprocess.run([program(), *arguments], capture_output=True, text=True, check=False)
    assert done.returncode != 0
    return done.stderr.strip().splitlines()[0]


@pytest.mark.parametrize(
    "call,key,arguments",
    [
        # the model's checks, in their own words
        (lambda: wingdiv.section("torsion_box", b=-5), "b", ["section", "torsion_box", "b=-5"]),
        (lambda: wingdiv.section("torsion_box", alpha_deg=0), "alpha_deg", ["section", "torsion_box", "alpha_deg=0"]),
        (lambda: wingdiv.section("full_naca", naca_code="12"), "naca_code", ["section", "full_naca", "naca_code=12"]),
        (lambda: wingdiv.galerkin(L=-5), "L", ["galerkin", "L=-5"]),
        # G in Pa sets the field G_GPa: the key is the one typed
        (lambda: wingdiv.galerkin(G=-1e9), "G", ["galerkin", "G=-1e9"]),
        (lambda: wingdiv.galerkin(M=7), "M", ["galerkin", "M=7"]),
        # the reading of a typed value
        (lambda: wingdiv.section("torsion_box", t1="1kg"), "t1", ["section", "torsion_box", "t1=1kg"]),
        (lambda: wingdiv.section("torsion_box", aircraft_class="Zmaj"), "aircraft_class",
         ["section", "torsion_box", "--class", "Zmaj"]),
    ],
)
def test_refused_value_names_its_key_with_the_calculators_message(call, key, arguments):
    with pytest.raises(wingdiv.InputError) as refused:
        call()
    assert refused.value.key == key
    assert isinstance(refused.value, ValueError)
    assert str(refused.value) in calculator_message(*arguments)


@pytest.mark.parametrize(
    "keyword,value,flag",
    [
        ("h_max", -5, "--h-max"),
        ("h_max", "5kg", "--h-max"),
        ("h_step", 0, "--h-step"),
        ("h_step", "abc", "--h-step"),
        ("dive_speed", -3, "--dive-speed"),
        ("dive_speed", "3 m", "--dive-speed"),
    ],
)
def test_a_refused_envelope_option_names_its_keyword(keyword, value, flag):
    with pytest.raises(wingdiv.InputError) as refused:
        wingdiv.envelope(**{keyword: value})
    assert refused.value.key == keyword
    # the calculator's message, the option named as the keyword
    expected = calculator_message("envelope", flag, str(value))
    assert str(refused.value) == expected.replace(flag, keyword) and "--" not in str(refused.value)


def test_unknown_and_doubled_keys_are_refused_by_name():
    with pytest.raises(wingdiv.InputError) as unknown:
        wingdiv.section("torsion_box", wingspan=10)
    assert unknown.value.key == "wingspan"
    with pytest.raises(wingdiv.InputError) as doubled:
        wingdiv.galerkin(G="30GPa", G_GPa=30)
    assert doubled.value.key in ("G", "G_GPa")


def test_values_of_no_kind_and_unknown_models_are_refused():
    for value in (True, [1.0], {"b": 1}):
        with pytest.raises(wingdiv.InputError) as refused:
            wingdiv.section("torsion_box", b=value)
        assert refused.value.key == "b"
    with pytest.raises(wingdiv.InputError) as model:
        wingdiv.section("wing")
    assert model.value.key is None


def test_a_refusal_of_no_one_key_has_no_key():
    with pytest.raises(wingdiv.InputError) as refused:
        wingdiv.section("torsion_box", x_front=0.7, x_rear=0.3)
    assert refused.value.key is None


def test_the_error_classes_are_the_python_kinds():
    assert issubclass(wingdiv.InputError, ValueError)
    assert issubclass(wingdiv.CalculationError, ArithmeticError)
    assert wingdiv.InputError("m", key="b").key == "b"


def test_result_is_a_read_only_mapping_with_warnings():
    from collections.abc import Mapping

    result = wingdiv.section("torsion_box", G=27.69)
    assert isinstance(result, Mapping) and "V_div" in result and len(result) == len(list(result))
    assert any("G" in warning for warning in result.warnings)
    with pytest.raises(TypeError):
        result["V_div"] = 1.0
    with pytest.raises(AttributeError):
        result.no_such_key
