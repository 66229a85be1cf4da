"""section_many and galerkin_many: each point is the scalar call's result,
arrays broadcast as NumPy broadcasts them, a failed point is NaN with its
message, and the answer does not depend on the number of threads."""
import math

import numpy as np
import pytest

import wingdiv


def assert_point_is_scalar_call(many, index, result):
    for column, values in many.items():
        if column in ("error", "warning"):
            assert values[index] == "\n".join(result.warnings if column == "warning" else ())
            continue
        path = column.split(".")
        expected = result
        for key in path:
            expected = expected[key]
        assert values[index] == expected, column


def test_section_many_points_equal_section_calls_and_broadcast():
    b = np.array([8.0, 10.0, 12.0])
    t1 = np.array([[0.0008], [0.0012]])
    many = wingdiv.section_many("torsion_box", b=b, t1=t1, eta=0.6, jobs=2)
    assert many["V_div"].shape == (2, 3) and many["error"].shape == (2, 3)
    assert many.units["V_div"] == "m/s"
    for i, j in np.ndindex(2, 3):
        one = wingdiv.section("torsion_box", b=float(b[j]), t1=float(t1[i, 0]), eta=0.6)
        assert_point_is_scalar_call(many, (i, j), one)


@pytest.mark.parametrize("model", ["solid_rect", "full_naca", "naca_box"])
def test_every_model_has_many_points(model):
    many = wingdiv.section_many(model, ls=[1.4, 1.6])
    for j, ls in enumerate([1.4, 1.6]):
        assert_point_is_scalar_call(many, j, wingdiv.section(model, ls=ls))


def test_texts_with_units_and_classes_vary_by_point():
    many = wingdiv.section_many("torsion_box", t1=["1mm", "0.12cm"], aircraft_class=["Jedrilica", "Lovački avion"])
    assert many["inputs.t1"][1] == wingdiv.section("torsion_box", t1="0.12cm")["inputs"]["t1"]
    assert many["gamma"][0] == wingdiv.section("torsion_box", aircraft_class="Jedrilica")["gamma"]


def test_a_failed_point_is_nan_with_the_calculators_message():
    many = wingdiv.section_many("torsion_box", b=[10.0, -5.0, float("nan"), 12.0], t2=["1mm", "1mm", "1mm", "2kg"])
    with pytest.raises(wingdiv.InputError) as refused:
        wingdiv.section("torsion_box", b=-5.0)
    assert many["error"][1] == str(refused.value)
    # a number that is not finite fails as its text does when typed
    assert many["error"][2] == "b: 'nan' is not a finite number" and many["error"][3].startswith("t2")
    assert many["error"][0] == "" and not math.isnan(many["V_div"][0])
    for i in (1, 2, 3):
        assert math.isnan(many["V_div"][i]) and math.isnan(many["inputs.b"][i])


def test_each_point_has_the_warnings_of_its_scalar_call():
    # fixed G warns at every point; eta beyond the tip and the low G only where given; -1 fails
    G = [27.69e9, 27.69, 27.69e9, 27.69e9]
    eta = [0.5, 1.2, 0.6, -1.0]
    many = wingdiv.section_many("torsion_box", G=G, eta=eta, rho_m=50.0)
    for i in range(3):
        one = wingdiv.section("torsion_box", G=G[i], eta=eta[i], rho_m=50.0)
        assert many["warning"][i] == "\n".join(one.warnings)
    assert len(many["warning"][1].split("\n")) == 3
    assert many["warning"][3] == "" and many["error"][3] != ""
    assert many.warnings == wingdiv.section("torsion_box", rho_m=50.0).warnings
    wings = wingdiv.galerkin_many(L=[4.0, 1e4])
    assert list(wings["warning"]) == ["", "\n".join(wingdiv.galerkin(L=1e4).warnings)] and wings["warning"][1]


def test_galerkin_many_points_equal_galerkin_calls():
    L = np.array([4.0, 5.0])
    t = np.array([[0.0008], [0.001]])
    many = wingdiv.galerkin_many(L=L, t=t, M=np.array([3, 4]), exact=True)
    assert set(many) == {"M", "V_D", "q_D", "eigen_residual", "cond_Ks", "k_J", "S_full", "exact.V_D", "exact.q_D",
                         "error", "warning"}
    for i, j in np.ndindex(2, 2):
        one = wingdiv.galerkin(L=float(L[j]), t=float(t[i, 0]), M=int([3, 4][j]), exact=True)
        assert_point_is_scalar_call(many, (i, j), one)


def test_the_answer_does_not_depend_on_the_threads():
    b = np.linspace(6.0, 14.0, 3001)
    one = wingdiv.section_many("torsion_box", b=b, jobs=1)
    two = wingdiv.section_many("torsion_box", b=b, jobs=2)
    for column in one:
        assert np.array_equal(one[column], two[column], equal_nan=column not in ("error", "warning")), column


def test_scalars_alone_give_one_point_of_shape_nothing():
    many = wingdiv.section_many("torsion_box", b=10.0)
    assert many["V_div"].shape == () and many["V_div"] == wingdiv.section("torsion_box", b=10.0).V_div


def test_arrays_that_do_not_broadcast_are_refused():
    with pytest.raises(ValueError):
        wingdiv.section_many("torsion_box", b=[1.0, 2.0], ls=[1.0, 2.0, 3.0])
