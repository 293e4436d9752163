/*
 * Does the notepad's work that needs no window. It defines the three fixed presets callers open it
 * with and probes the server by opening the network setting file. It also builds the notepad's
 * path, loads and saves its lines through the platform file helpers, converts between those lines
 * and the memo's single text, and prints them page by page. Running LinieMemo and then TekstMemo
 * gives any text back unchanged. The other order loses only a lone empty line, so an unchanged
 * file saves back byte for byte.
 */
#include "common/notepad/notatnik.h"

#include "common/fonts/fonty.h"
#include "common/network/siec.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

const UstawieniaNotatnika NOTATNIK_PRZEWODNIK{"\\POMOC\\bazaadresowa.dat", NOTATNIK_PODGLAD,
                                              "Przewodnik po bazie adresowej."};
const UstawieniaNotatnika NOTATNIK_TRESC_KP{"\\DOKUMENTY\\kptresc.dat", NOTATNIK_EDYCJA, "Edytor stałej treści"};
const UstawieniaNotatnika NOTATNIK_TRESC_KW{"\\DOKUMENTY\\kwtresc.dat", NOTATNIK_EDYCJA, "Edytor stałej treści"};

bool SerwerDostepny(std::string_view folder)
{
    const std::string sciezka = platform::resolvePath(PlikSieci(folder));
    const int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    // Any open failure, a missing file or an unreachable share alike, counts as no server.
    if (fd < 0)
        return false;
    // A folder of that name opens on Linux, but no file could be read from it.
    struct stat st {};
    // A failing fstat also counts as unreachable.
    const bool plik = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return plik;
}

std::string PlikNotatnika(std::string_view folder, std::string_view plik)
{
    // No separator is added, because each preset path begins with a backslash: "D" and
    // "\POMOC\a.dat" give "D\POMOC\a.dat".
    return std::string(folder) + std::string(plik);
}

std::vector<std::string> CzytajNotatnik(std::string_view sciezka)
{
    // Creating the file first lets a first opening show an empty memo instead of failing on the
    // read.
    platform::createIfMissing(sciezka, {});
    return platform::loadLines(sciezka);
}

void ZapiszNotatnik(std::string_view sciezka, const std::vector<std::string>& linie)
{
    platform::saveLines(sciezka, linie);
}

std::string TekstMemo(const std::vector<std::string>& linie)
{
    std::string tekst;
    // Example: {"a", "", "b"} gives "a\n\nb"; a single empty line gives "", the same as no lines.
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (i > 0)
            tekst += '\n';
        tekst += linie[i];
    }
    return tekst;
}

std::vector<std::string> LinieMemo(std::string_view tekst)
{
    std::vector<std::string> linie;
    // An empty memo holds zero lines, so saving it writes an empty file.
    if (tekst.empty())
        return linie;
    std::size_t poczatek = 0;
    // Trace for "a\n\n": the break at 1 yields "a", the break at 2 yields "", and the tail after 3
    // yields "", so there are three lines.
    for (std::size_t koniec; (koniec = tekst.find('\n', poczatek)) != std::string_view::npos; poczatek = koniec + 1)
        linie.emplace_back(tekst.substr(poczatek, koniec - poczatek));
    linie.emplace_back(tekst.substr(poczatek));
    return linie;
}

void DrukujNotatnik(print::Drukarka& d, const std::string& tytul, const std::vector<std::string>& linie)
{
    print::Wydruk wydruk(d);
    platform::PrintCanvas& canvas = d.canvas();

    UstawFontDruku(canvas);

    canvas.beginJob(tytul);
    d.UstawDrukarke();

    // The title is bold and 5 points above the body size.
    d.UstawCzcionke(nazwaDruku(), rozmiarDruku() + 5);
    d.Pogrubienie(1);
    d.Pisz(10, 6, tytul);

    d.Pogrubienie(0);
    // The body goes back to the stored style after the bold title.
    canvas.setFontStyle(font_druku.styl);
    d.UstawCzcionke(nazwaDruku(), rozmiarDruku());

    // Body lines sit at y = 16, 21, …, so the 51st is at 16 + 50·5 = 266. The 52nd starts a new
    // page at y = 6.
    int y = 16;
    int naStronie = 0;
    for (const std::string& linia : linie) {
        // A full page turns over only when a line is left for the next one:
        // a text filling its last page exactly leaves no empty sheet.
        if (naStronie == LINII_NA_STRONIE) {
            canvas.newPage();
            y = 6;
            naStronie = 0;
        }
        d.Pisz(10, y, linia);
        y += 5;
        ++naStronie;
    }
    canvas.endJob();
}

} // namespace common
