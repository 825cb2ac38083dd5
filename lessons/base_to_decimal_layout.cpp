/*
 * Holds the positions of the two formulas that explain place values, one entry for each letter,
 * sign, dot and index. The screen walks the integer formula and then the fraction formula, and
 * makes one label per entry. Entry order matters as well as position, because the labels are
 * numbered in the order they are met.
 */
#include "lessons/base_to_decimal_layout.h"

namespace numsys::lesson {

namespace {

using P = Piece;

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Its text pointers are string literals and need no owner.
const Formula &integerFormula()
{
    // Entries stand in reading order with rising left positions. The 36 entries are 24 symbols and
    // points plus 12 indices, so inserting one shifts the number of every later label of its
    // group, including those of the fraction formula.
    static const Formula f{7080,
                           {
                               {P::Symbol, "A", 360},     {P::Symbol, "=", 720},
                               {P::Symbol, "a", 1080},    {P::Subscript, "k", 1200},
                               {P::Symbol, "a", 1440},    {P::Subscript, "k-1", 1680},
                               {P::Point, ".", 1920},     {P::Point, ".", 2040},
                               {P::Point, ".", 2160},     {P::Symbol, "a", 2280},
                               {P::Subscript, "1", 2400}, {P::Symbol, "a", 2640},
                               {P::Subscript, "0", 2880}, {P::Symbol, "=", 3120},
                               {P::Symbol, "a", 3480},    {P::Subscript, "k", 3720},
                               {P::Symbol, "p", 3960},    {P::Exponent, "k", 4080},
                               {P::Symbol, "+", 4320},    {P::Symbol, "a", 4680},
                               {P::Subscript, "k-1", 4920}, {P::Symbol, "p", 5160},
                               {P::Exponent, "k-1", 5400}, {P::Symbol, "+", 5640},
                               {P::Point, ".", 5880},     {P::Point, ".", 6000},
                               {P::Point, ".", 6120},     {P::Symbol, "a", 6480},
                               {P::Subscript, "1", 6720}, {P::Symbol, "p", 6960},
                               {P::Exponent, "1", 7200},  {P::Symbol, "+", 7440},
                               {P::Symbol, "a", 7800},    {P::Subscript, "0", 8040},
                               {P::Symbol, "p", 8280},    {P::Exponent, "0", 8520},
                           }};
    return f;
}

// Follows the same scheme, 840 twips lower. The decimal comma is a Point, so it gets the larger
// type of the dots, while the leading zero is a Symbol.
const Formula &fractionFormula()
{
    // The exponent 1-k is -(k-1), the power that belongs to the digit with subscript k-1. With k =
    // 3 the last two terms use p^-2 and p^-3.
    static const Formula f{7920,
                           {
                               {P::Symbol, "A", 840},       {P::Symbol, "=", 1080},
                               {P::Symbol, "0", 1440},      {P::Point, ",", 1680},
                               {P::Symbol, "a", 1800},      {P::Subscript, "1", 1920},
                               {P::Symbol, "a", 2160},      {P::Subscript, "2", 2400},
                               {P::Point, ".", 2640},       {P::Point, ".", 2760},
                               {P::Point, ".", 2880},       {P::Symbol, "a", 3000},
                               {P::Subscript, "k-1", 3240}, {P::Symbol, "a", 3480},
                               {P::Subscript, "k", 3720},   {P::Symbol, "=", 3960},
                               {P::Symbol, "a", 4320},      {P::Subscript, "1", 4560},
                               {P::Symbol, "p", 4800},      {P::Exponent, "-1", 4920},
                               {P::Symbol, "+", 5160},      {P::Symbol, "a", 5520},
                               {P::Subscript, "2", 5760},   {P::Symbol, "p", 6000},
                               {P::Exponent, "-2", 6240},   {P::Symbol, "+", 6480},
                               {P::Point, ".", 6720},       {P::Point, ".", 6840},
                               {P::Point, ".", 6960},       {P::Symbol, "a", 7320},
                               {P::Subscript, "k-1", 7560}, {P::Symbol, "p", 7800},
                               {P::Exponent, "1-k", 8040},  {P::Symbol, "+", 8280},
                               {P::Symbol, "a", 8640},      {P::Subscript, "k", 8880},
                               {P::Symbol, "p", 9120},      {P::Exponent, "-k", 9360},
                           }};
    return f;
}

} // namespace numsys::lesson
