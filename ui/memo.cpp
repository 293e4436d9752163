#include "ui/memo.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {

std::vector<std::string> displayedLines(const QPlainTextEdit& memo)
{
    std::vector<std::string> lines;
    QTextDocument* doc = memo.document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // The memo lays out only what it has shown; asking for a block's
        // box lays it out at the memo's width.
        doc->documentLayout()->blockBoundingRect(block);
        const QString text = block.text();
        // Every line ends with its line break; what follows the last one is
        // no line (an empty memo has none at all).
        if (text.isEmpty() && !block.next().isValid())
            break;
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() <= 1) {
            lines.push_back(text.toStdString());
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines.push_back(text.mid(line.textStart(), line.textLength()).toStdString());
        }
    }
    return lines;
}

} // namespace ui
