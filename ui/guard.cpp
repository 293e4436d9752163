#include "ui/guard.h"

#include "ui/messages.h"

#include <cstdio>
#include <exception>

namespace ui {

void reportCurrentException() noexcept
{
    QString text;
    try {
        throw;
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Unknown error");
    }
    try {
        messages().error(text);
    } catch (...) {
        // The error box itself failed: there is nobody left to tell but stderr.
        std::fprintf(stderr, "error: %s\n", text.toLocal8Bit().constData());
    }
}

} // namespace ui
