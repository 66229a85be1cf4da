#pragma once
// What each directive of a generated block stands for:
//   classes                 the aircraft classes and their gamma
//   section inputs          the keys of the four section models
//   galerkin inputs         the fields of Quellis and the keys of the Galerkin wing
//   naca codes              the NACA families and their profile codes
//   synopsis                the usage of every command of the calculator
//   csv columns             the columns of every CSV the calculator writes
//   wingdiv ARGS            the command and its output
//   designs.csv and wingdiv ARGS
//                           a table of wing designs, then the command that
//                           reads it and its output
//   case file of ARGS       the case file that `wingdiv ARGS --save-case FILE` writes
#include <string>

namespace guide {

// Throws GuideError for a directive it does not know.
std::string generated_content(const std::string& directive);

// The document with every generated block filled in anew.
std::string regenerated(const std::string& text);

}  // namespace guide
