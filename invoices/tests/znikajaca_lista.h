#pragma once
// A recording printer on which the list file is cut to its first invoice
// as soon as a given text is given to it: the reads after it fail mid-print.
#include "invoices/faktura_rec.h"
#include "platform/print_canvas.h"

#include <filesystem>
#include <string>

namespace invoices {

class ZnikajacaLista : public platform::RecordingCanvas {
public:
    std::string plik;      // the list file (Linux path)
    std::string po_tekscie; // the text after which it is cut

    // A text is measured when it is given, before its page is drawn.
    int textWidth(const std::string& utf8) const override
    {
        if (utf8 == po_tekscie)
            std::filesystem::resize_file(plik, sizeof(Tfaktura_rec));
        return RecordingCanvas::textWidth(utf8);
    }
};

} // namespace invoices
