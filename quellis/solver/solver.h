#pragma once
// Everything of the Galerkin solver in one include.
#include "quellis/solver/basis.h"
#include "quellis/solver/convergence_study.h"
#include "quellis/solver/divergence_report.h"
#include "quellis/solver/divergence_speed.h"
#include "quellis/solver/errors.h"
#include "quellis/solver/galerkin_matrices.h"
#include "quellis/solver/parameter_fields.h"
#include "quellis/solver/self_test.h"
#include "quellis/solver/twist_distribution.h"
#include "quellis/solver/validate.h"
#include "quellis/solver/wing_geometry.h"
#include "quellis/solver/wing_parameters.h"
