#pragma once
// The money formatter: "$" + comma_value(amount) is how every amount of money is shown.
#include <string>

// Shortest decimal text of a number, at most 14 significant digits (1500, not 1500.0).
std::string textoNumero(double valor);

// Inserts "," before every third digit of the leading run of digits (after an optional "-");
// anything after that run, and texts that do not begin with a digit, are left as they are.
std::string comma_value(const std::string& valor);
std::string comma_value(double valor);
