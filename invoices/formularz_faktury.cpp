/*
 * Moves one invoice between the stored record and the form of edit texts, and works out the form's
 * derived values. Loading copies the text fields and all 700 payment cells, then rebuilds each
 * row's basis, the last-payment labels and the four column sums from those cells before setting
 * the flags. Storing writes the texts, cells and flags back into the record.
 */
#include "invoices/formularz_faktury.h"

#include "common/numbers/number_text.h"

#include <cstring>
#include <string>

namespace invoices {

namespace {

// The texts that have a field of the same name in the record.
template <class Form, class Rec, class Fn>
void dlaPolTekstowych(Form& f, Rec& r, Fn fn)
{
    fn(f.id, r.id);
    fn(f.numer, r.numer);
    fn(f.data, r.data);
    fn(f.nazwa1, r.nazwa1);
    fn(f.nazwa2, r.nazwa2);
    fn(f.nazwa3, r.nazwa3);
    fn(f.datamodyfikacji, r.datamodyfikacji);
    fn(f.kwota_wal, r.kwota_wal);
    fn(f.kurs, r.kurs);
    fn(f.kwota_pln, r.kwota_pln);
    fn(f.pozostalo, r.pozostalo);
}

std::string sumaTekst(double suma)
{
    return numbers::formatNumber(suma, szerokoscKomorki, miejscaKwoty);
}

} // namespace

void CzyscPola(FormularzFaktury& f)
{
    // An empty record only supplies the field pairs to dlaPolTekstowych; the lambda ignores the
    // record side.
    static const Tfaktura_rec pusty{};
    dlaPolTekstowych(f, pusty, [](std::string& tekst, const auto&) { tekst.clear(); });
    f.tabela = TabelaWplat{};
    f.podstawy = PodstawyWierszy{};
    f.k.fill(false);
    f.z.fill(false);
}

void PodstawDoFormatki(const Tfaktura_rec& rekord, FormularzFaktury& f)
{
    dlaPolTekstowych(f, rekord, [](std::string& tekst, const auto& pole) { tekst = pole.get(); });
    for (int c = 0; c < kolumnTabeli; ++c)
        for (int r = 1; r <= wierszyTabeli; ++r)
            f.tabela(c, r) = rekord.komorka(c, r).get();
    for (int r = 1; r <= wierszyTabeli; ++r)
        f.podstawy[static_cast<std::size_t>(r - 1)] = podstawaWiersza(f, r);
    podsumowanieOstatniejWplaty(f);
    wpiszSumyKolumn(f);
    // Only a byte of exactly 1 sets a flag, and flags already true stay true, so the form's flags
    // must be cleared before this runs.
    for (int i = 0; i < liczbaFlag; ++i) {
        if (rekord.k[i] == 1)
            f.k[static_cast<std::size_t>(i)] = true;
        if (rekord.z[i] == 1)
            f.z[static_cast<std::size_t>(i)] = true;
    }
}

void Wyswietl(const Tfaktura_rec& rekord, FormularzFaktury& f)
{
    for (int i = 0; i < liczbaFlag; ++i) {
        // Unlike loading, this sets every flag, and any byte other than 1 reads as false.
        f.k[static_cast<std::size_t>(i)] = rekord.k[i] == 1;
        f.z[static_cast<std::size_t>(i)] = rekord.z[i] == 1;
    }
}

void PodstawDoPliku(const FormularzFaktury& f, Tfaktura_rec& rekord, bool trybDodawania)
{
    // When adding, the whole record is zeroed first, so rezerwa is stored as zeros; when editing,
    // rezerwa keeps the bytes the record already held.
    if (trybDodawania)
        std::memset(static_cast<void*>(&rekord), 0, sizeof rekord);
    dlaPolTekstowych(f, rekord, [](const std::string& tekst, auto& pole) { pole.set(tekst); });
    for (int c = 0; c < kolumnTabeli; ++c)
        for (int r = 1; r <= wierszyTabeli; ++r)
            rekord.komorka(c, r).set(f.tabela(c, r));
    for (int i = 0; i < liczbaFlag; ++i) {
        rekord.k[i] = f.k[static_cast<std::size_t>(i)] ? 1 : 0;
        rekord.z[i] = f.z[static_cast<std::size_t>(i)] ? 1 : 0;
    }
}

PodstawaWiersza podstawaWiersza(const FormularzFaktury& f, int r)
{
    // Takes the date, the currency payment and the day's rate from row r, and the rate from the
    // invoice.
    return {f.tabela(kolData, r), f.tabela(kolWplataWal, r), f.tabela(kolKursDnia, r), f.kurs};
}

double sumaKolumny(const TabelaWplat& tabela, int c, CzytanieLiczby czytaj)
{
    double suma = 0.0;
    // Adds every row from 1 to 100, whatever it holds, using the reader passed in.
    for (int r = 1; r <= wierszyTabeli; ++r)
        suma = suma + czytaj(tabela(c, r));
    return suma;
}

double sumaKolumny(const Tfaktura_rec& rekord, int c)
{
    // Digits, signs and "." are the same bytes in Windows-1250 and UTF-8.
    double suma = 0.0;
    for (int r = 1; r <= wierszyTabeli; ++r)
        suma = suma + numbers::readNumber(rekord.komorka(c, r).raw());
    return suma;
}

SumyKolumn wpiszSumyKolumn(FormularzFaktury& f, CzytanieLiczby czytaj)
{
    const SumyKolumn s{sumaKolumny(f.tabela, kolWplataWal, czytaj), sumaKolumny(f.tabela, kolWplataPln, czytaj),
                       sumaKolumny(f.tabela, kolRoznicaMinus, czytaj), sumaKolumny(f.tabela, kolRoznicaPlus, czytaj)};
    // Each sum becomes a cell-width text with miejscaKwoty decimal places.
    f.suma_wal = sumaTekst(s.wal);
    f.suma_pln = sumaTekst(s.pln);
    f.suma_min = sumaTekst(s.min);
    f.suma_plu = sumaTekst(s.plu);
    return s;
}

void podsumowanieOstatniejWplaty(FormularzFaktury& f)
{
    int r = 1;
    // The scan stops at the first unused row, so payments must fill the rows from row 1 with no
    // gaps. For example, if rows 1 to 3 are used, r stops at 4, and the labels show row 3's date
    // and amount with a count of "3".
    while (r <= wierszyTabeli && f.tabela.wierszUzyty(r))
        ++r;
    if (r == 1) {
        f.Label14.clear();
        f.Label16.clear();
        f.Label17 = "0";
    } else {
        f.Label14 = f.tabela(kolData, r - 1);
        f.Label16 = f.tabela(kolWplataWal, r - 1);
        f.Label17 = std::to_string(r - 1);
    }
}

} // namespace invoices
