#!/usr/bin/env bash
# Drives the bash completion of wingdiv as bash would:
#   completion_check.sh COMPLETION WINGDIV
set -euo pipefail
completion=$1 wingdiv=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
# shellcheck source=/dev/null
source "$completion"

# The words offered for a command line whose last word is being typed.
offered() {
  COMP_WORDS=("$wingdiv" "$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _wingdiv
  printf '%s\n' "${COMPREPLY[@]}"
}

expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@" | tr '\n' ' ')
  [ "$got" = "$want" ] || fail "'$*' offers '$got', not '$want'"
}

expect "section galerkin compare envelope sweep batch classes --help --version " ""
expect "section galerkin compare envelope " batch ""
expect "torsion_box solid_rect full_naca naca_box " batch section ""
expect "t1= t2= t3= t4= " batch section torsion_box t
expect "--input " batch compare --in
expect "--jobs --json " batch galerkin --j
expect "--jobs --json " sweep galerkin --j
expect "--help --h-max --h-step " envelope --h
expect "torsion_box solid_rect full_naca naca_box " section ""
expect "t1= t2= t3= t4= " section torsion_box t
expect "naca_family= naca_code= " sweep section naca_box naca
expect "G= G_GPa= " galerkin G
expect "--class --case --csv " compare --c
expect "--quiet " classes --q
[ -z "$(offered envelope Cm)" ] || fail "envelope offers Cmac, which it does not read"

# Every class completes from its first two letters, typed bare or after an
# opening quote, to a word that bash reads back as the class: the completed
# line runs and computes with that class (parentheses and blanks included).
classes=$("$wingdiv" classes --csv | tail -n +2 | cut -d, -f1 | tr -d '\r"')
while IFS= read -r class; do
  for typed in "${class:0:2}" "\"${class:0:2}" "'${class:0:2}"; do
    COMP_WORDS=("$wingdiv" section torsion_box --class "$typed")
    COMP_CWORD=4
    COMPREPLY=()
    _wingdiv
    [ ${#COMPREPLY[@]} -eq 1 ] || fail "--class $typed offers ${#COMPREPLY[@]} words: ${COMPREPLY[*]}"
    word=${COMPREPLY[0]}
    # After an opening quote readline inserts the offered text and closes the quote.
    case $typed in
      \"*) word="\"$word\"" ;;
      \'*) word="'$word'" ;;
    esac
    line="\"\$wingdiv\" section torsion_box --class $word --csv"
    out=$(eval "$line") || fail "the completed line '$line' does not run"
    grep -qF ",$class," <<<"$out" || fail "the completed line '$line' does not compute class '$class'"
  done
done <<<"$classes"
echo "ok: $completion"
