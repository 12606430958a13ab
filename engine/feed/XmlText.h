// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tekvino {

// Text as feeds write it, in Windows-1250: markup, CDATA sections and references.

// Every attribute of a start tag's text after its name, in order, its value as written
// (quoted or not, references still in it).
void ForEachAttribute(
    std::string_view attributes,
    const std::function<void(std::string_view name, std::string_view value)>& each);

// The value of the first attribute of that name, compared without regard to ASCII case, as
// written; empty when there is none.
std::string AttributeValue(std::string_view attributes, std::string_view name);

enum class NamedReferences {
  kXml,  // only the five that XML defines: &lt; &gt; &amp; &apos; &quot;
  // The named characters of HTML that publishers put in titles (&oacute; &bdquo; &lt;...),
  // but for &amp; and &quot;: the title and link rules decode those once, and once only, so
  // that what a publisher escaped twice on purpose stays escaped once.
  kHtmlButAmpAndQuot,
};

// Character references (&#261; &#x105;) and named ones decoded; a character the code page
// lacks becomes "?", as in any feed text. A reference that names nothing stays as written.
std::string DecodeReferences(std::string_view text, NamedReferences names);

// CDATA sections give their text as it stands; `inside` is applied to the text of each.
std::string UnwrapCdata(std::string_view written,
                        const std::function<std::string(std::string)>& inside = {});

// The text of markup: everything from a "<" to the next ">" goes.
std::string WithoutTags(std::string_view markup);

// What an XML reader gives as an element's text: CDATA sections as they stand, the text of
// child elements, references decoded, blanks at both ends dropped.
std::string TextContent(std::string_view written);

}  // namespace tekvino
