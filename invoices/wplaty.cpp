#include "invoices/wplaty.h"

#include "common/numbers/number_text.h"
#include "platform/io_error.h"

#include <cmath>

namespace invoices {

namespace {

using numbers::formatNumber;

// A text the computation reads, checked first by sprawdz...: blanks around
// it ignored.
double readNumber(std::string_view tekst)
{
    return numbers::readTypedNumber(tekst).value_or(0.0);
}

// Every grid text a computation may read: the amounts and differences of
// every row (the sums take them all), the day rate of the dated rows.
void sprawdzTabele(const TabelaWplat& t)
{
    for (int r = 1; r <= wierszyTabeli; ++r)
        for (int c = kolWplataWal; c <= kolRoznicaPlus; ++c)
            if (c != kolKursDnia || t.wierszUzyty(r))
                numbers::typedNumber(t(c, r), naglowkiTabeli[c], r);
}

bool jestDatowanyWiersz(const TabelaWplat& t)
{
    for (int r = 1; r <= wierszyTabeli; ++r)
        if (t.wierszUzyty(r))
            return true;
    return false;
}

// A computed value that will be shown or stored must be a number: an
// infinite or undefined one would spread into every sum it enters.
double skonczona(double x)
{
    if (std::isnan(x))
        throw platform::FloatError("Invalid floating point operation");
    if (std::isinf(x))
        throw platform::FloatError("Floating point overflow");
    return x;
}

std::string kwotaKomorki(double x)
{
    return formatNumber(x, szerokoscKomorki, miejscaKwoty);
}

std::string kwotaPola(double x)
{
    return formatNumber(x, szerokoscPola, miejscaKwoty);
}

void przeliczWiersz(FormularzFaktury& f, int r)
{
    TabelaWplat& t = f.tabela;
    const double w = readNumber(t(kolWplataWal, r));
    const double kd = readNumber(t(kolKursDnia, r));
    const double p = skonczona(w * kd);
    const double k = readNumber(f.kurs);
    const double wk = w * k;
    const double d = skonczona(p - wk);
    t(kolWplataPln, r) = kwotaKomorki(p);
    if (d > 0) {
        t(kolRoznicaPlus, r) = kwotaKomorki(d);
        t(kolRoznicaMinus, r).clear();
    } else {
        t(kolRoznicaMinus, r) = kwotaKomorki(d);
        t(kolRoznicaPlus, r).clear();
    }
    f.podstawy[static_cast<std::size_t>(r - 1)] = podstawaWiersza(f, r);
}

// Whether row r's date, amount and day rate still stand as they did when
// it was last worked out (false for a row never worked out).
bool jakPrzyLiczeniu(const FormularzFaktury& f, int r)
{
    const std::optional<PodstawaWiersza>& byla = f.podstawy[static_cast<std::size_t>(r - 1)];
    const PodstawaWiersza jest = podstawaWiersza(f, r);
    return byla && byla->data == jest.data && byla->wplata == jest.wplata && byla->kursDnia == jest.kursDnia;
}

// A row to work out again: changed since it was last worked out, or worked
// out against another invoice rate (the same value, however written, is the
// same rate), or never worked out.
bool wierszDoPrzeliczenia(const FormularzFaktury& f, int r)
{
    return !jakPrzyLiczeniu(f, r) || numbers::readTypedNumber(f.podstawy[static_cast<std::size_t>(r - 1)]->kursFaktury) !=
                                         numbers::readTypedNumber(f.kurs);
}

// Step 3 of Enter on the form: a row that agreed with what it was worked
// out from still agrees once its texts are rewritten.
void przepiszWiersze(FormularzFaktury& f)
{
    std::array<bool, wierszyTabeli> zgodny{};
    for (int r = 1; r <= wierszyTabeli; ++r)
        zgodny[static_cast<std::size_t>(r - 1)] = jakPrzyLiczeniu(f, r);
    przepiszUzyteWiersze(f.tabela);
    for (int r = 1; r <= wierszyTabeli; ++r)
        if (zgodny[static_cast<std::size_t>(r - 1)]) {
            PodstawaWiersza& byla = *f.podstawy[static_cast<std::size_t>(r - 1)];
            byla.wplata = f.tabela(kolWplataWal, r);
            byla.kursDnia = f.tabela(kolKursDnia, r);
        }
}

// The column sums into the form; all four must be numbers.
SumyKolumn sumujKolumny(FormularzFaktury& f)
{
    const SumyKolumn s = wpiszSumyKolumn(f, readNumber);
    for (double x : {s.wal, s.pln, s.min, s.plu})
        skonczona(x);
    return s;
}

} // namespace

void przepiszUzyteWiersze(TabelaWplat& tabela)
{
    for (int r = 1; r <= wierszyTabeli; ++r) {
        if (!tabela.wierszUzyty(r))
            continue;
        for (int c = kolWplataWal; c <= kolRoznicaPlus; ++c) {
            const int miejsca = c == kolKursDnia ? miejscaKursu : miejscaKwoty;
            tabela(c, r) = formatNumber(readNumber(tabela(c, r)), szerokoscKomorki, miejsca);
        }
    }
}

void tabelaEnter(FormularzFaktury& f, int wiersz)
{
    // Worked out on a copy: a failure leaves the window's texts untouched.
    const bool datowany = wiersz >= 1 && wiersz <= wierszyTabeli && f.tabela.wierszUzyty(wiersz);
    if (datowany)
        numbers::typedNumber(f.kurs, POLE_KURS);
    sprawdzTabele(f.tabela);
    FormularzFaktury nowy = f;
    if (datowany)
        przeliczWiersz(nowy, wiersz);
    sumujKolumny(nowy);
    przepiszWiersze(nowy);
    f = std::move(nowy);
}

void zamknijRejestrWplat(FormularzFaktury& f)
{
    if (jestDatowanyWiersz(f.tabela))
        numbers::typedNumber(f.kurs, POLE_KURS);
    sprawdzTabele(f.tabela);
    numbers::typedNumber(f.kwota_wal, POLE_KWOTA_WAL);
    FormularzFaktury nowy = f;
    for (int r = 1; r <= wierszyTabeli; ++r)
        if (nowy.tabela.wierszUzyty(r) && wierszDoPrzeliczenia(nowy, r))
            przeliczWiersz(nowy, r);
    const SumyKolumn s = sumujKolumny(nowy);
    przepiszWiersze(nowy);
    podsumowanieOstatniejWplaty(nowy);
    nowy.pozostalo = kwotaPola(skonczona(readNumber(nowy.kwota_wal) - s.wal));
    f = std::move(nowy);
}

void wyliczKwotePln(FormularzFaktury& f)
{
    numbers::typedNumber(f.kwota_wal, POLE_KWOTA_WAL);
    numbers::typedNumber(f.kurs, POLE_KURS);
    const double W = readNumber(f.kwota_wal);
    const double K = readNumber(f.kurs);
    const double P = skonczona(W * K);
    if (P == 0)
        return;
    f.kwota_pln = kwotaPola(P);
    f.kwota_wal = kwotaPola(W);
    f.kurs = formatNumber(K, szerokoscPola, miejscaKursu);
}

void wyliczKurs(FormularzFaktury& f)
{
    numbers::typedNumber(f.kwota_wal, POLE_KWOTA_WAL);
    numbers::typedNumber(f.kwota_pln, POLE_KWOTA_PLN);
    const double W = readNumber(f.kwota_wal);
    const double P = readNumber(f.kwota_pln);
    // Checked before dividing: the processor would not trap, and an
    // infinite or undefined rate would be saved with the invoice.
    if (W == 0)
        throw platform::FloatError(P == 0 ? "Invalid floating point operation" : "Floating point division by zero");
    const double K = skonczona(P / W);
    if (K == 0)
        return;
    f.kurs = formatNumber(K, szerokoscPola, miejscaKursu);
    f.kwota_pln = kwotaPola(P);
    f.kwota_wal = kwotaPola(W);
}

std::optional<char> filtrKlawiszaKwoty(char key)
{
    key = numbers::commaToPoint(key);
    if ((key >= '0' && key <= '9') || key == '.' || key == '\b')
        return key;
    return std::nullopt;
}

} // namespace invoices
