// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tekvino {

// Polish alphabetical order for Windows-1250 text, without regard to case: blanks and
// punctuation first, then digits, then the letters a ą b c ć d e ę f g h i j k l ł m n ń o ó p
// q r s ś t u v w x y z ź ż. Foreign accented letters (á, č, ü, ...) sort with their base
// letter and only after it when the texts are otherwise equal. Negative, zero or positive.
int ComparePolish(std::string_view a, std::string_view b);

// Sorts in that order by the text each element gives, keeping elements whose texts compare
// equal in the order they came.
template <typename Element, typename Text = std::identity>
void SortPolish(std::vector<Element>& elements, Text text = {}) {
  std::ranges::stable_sort(
      elements, [](std::string_view a, std::string_view b) { return ComparePolish(a, b) < 0; },
      text);
}

}  // namespace tekvino
