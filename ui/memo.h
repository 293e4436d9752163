#pragma once
// The lines a memo shows.
#include <string>
#include <vector>

class QPlainTextEdit;

namespace ui {

// The lines of `memo` as it shows them at its present width: each paragraph
// cut where the memo wraps it, every piece a line of its own (an empty
// paragraph is one empty line). A memo that does not wrap gives its
// paragraphs. As in the text files, every line ends with its line break:
// an empty last paragraph is no line. The text is the memo's own, UTF-8.
std::vector<std::string> displayedLines(const QPlainTextEdit& memo);

} // namespace ui
