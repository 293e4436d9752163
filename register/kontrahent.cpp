/*
 * Describes the address record's 25 text fields in a table and moves data between a record and a
 * window's entry fields. Each text field is located by the table's offset and capacity. Reading
 * converts the stored Windows-1250 bytes to UTF-8; writing converts back and cuts to capacity.
 * PodstawDoFormatki and Wyswietl fill a PolaFormatki from a record, and PodstawDoPliku writes one
 * back.
 */
#include "register/kontrahent.h"

#include "platform/cp1250.h"

#include <algorithm>
#include <cstring>

namespace rejestr {

// #nazwa makes the field's name into text. The capacity is the size minus the length byte; for
// example, ShortString<20> numer is 21 bytes with capacity 20.
#define POLE(nazwa, etykieta) \
    PoleTekstowe { #nazwa, etykieta, offsetof(Tkontrahent_rec, nazwa), sizeof(Tkontrahent_rec::nazwa) - 1 }

// Entry i must be field i of the record. The same index selects PolaFormatki::teksty[i] in
// tekstPola, ustawTekstPola and the envelope's field lookup.
const std::array<PoleTekstowe, LICZBA_POL_TEKSTOWYCH> pola_tekstowe = {{
    POLE(id, ""),
    POLE(numer, "Kod"),
    POLE(data, "Data"),
    POLE(nazwa1, "Nazwa"),
    POLE(nazwa2, ""),
    POLE(miejscowosc, "Miejscowość"),
    POLE(adres, "Adres"),
    POLE(wojewodztwo, "Województwo"),
    POLE(telefon, "Telefon"),
    POLE(mail, "E-mail"),
    POLE(miejscowosck, "Miejscowość"),
    POLE(adresk, "Adres"),
    POLE(wojewodztwok, "Województwo"),
    POLE(personaliao, "Personalia"),
    POLE(miejscowosco, "Miejscowość"),
    POLE(adreso, "Adres"),
    POLE(wojewodztwoo, "Województwo"),
    POLE(telefono, "Telefon"),
    POLE(mailo, "E-mail"),
    POLE(bank, "Bank"),
    POLE(konto, "Konto"),
    POLE(nip, "NIP"),
    POLE(pesel, "PESEL"),
    POLE(regon, "REGON"),
    POLE(datamodyfikacji, "Data ostatniej modyfikacji"),
}};

#undef POLE

// An empty id passes, as does a string of ASCII digits.
bool czyIdKlienta(std::string_view id)
{
    return std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string tekstPola(const Tkontrahent_rec& rek, std::size_t i)
{
    // at() throws std::out_of_range for i of 25 or more.
    const auto& p = pola_tekstowe.at(i);
    const auto* bajty = reinterpret_cast<const unsigned char*>(&rek) + p.offset;
    // A length byte above capacity reads as capacity; a length of 200 on numer reads 20 bytes.
    std::size_t dl = std::min<std::size_t>(bajty[0], p.pojemnosc);
    return platform::cp1250ToUtf8(std::string_view(reinterpret_cast<const char*>(bajty + 1), dl));
}

void ustawTekstPola(Tkontrahent_rec& rek, std::size_t i, std::string_view utf8)
{
    const auto& p = pola_tekstowe.at(i);
    auto* bajty = reinterpret_cast<unsigned char*>(&rek) + p.offset;
    // The cut counts converted bytes, and Windows-1250 uses one byte per character. A 60-character
    // name therefore fits nazwa1 even when its UTF-8 form is longer.
    std::string cp = platform::utf8ToCp1250(utf8);
    std::size_t dl = std::min(cp.size(), p.pojemnosc);
    bajty[0] = static_cast<unsigned char>(dl);
    // Bytes past dl keep what the record held, so a shorter text leaves the old tail behind it.
    if (dl != 0)
        std::memcpy(bajty + 1, cp.data(), dl);
}

std::optional<std::string> ikonaUmowy(std::uint8_t umowa)
{
    if (umowa == 0)
        return std::string("\\OBRAZKI\\pr1.ico");
    if (umowa == 1)
        return std::string("\\OBRAZKI\\pr0.ico");
    return std::nullopt;
}

std::optional<std::string> PodstawDoFormatki(const Tkontrahent_rec& rek, PolaFormatki& pola)
{
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        pola.teksty[i] = tekstPola(rek, i);
    // A value of 2 or more leaves pola.umowa as the caller had it. Round trip: 1 (terminated)
    // checks the box, and a checked box is stored as 1.
    if (rek.umowa == 1)
        pola.umowa = true;
    else if (rek.umowa == 0)
        pola.umowa = false;
    // Flags only check boxes; a box already checked stays checked.
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        if (rek.k[i] == 1)
            pola.k[i] = true;
        if (rek.z[i] == 1)
            pola.z[i] = true;
    }
    return ikonaUmowy(rek.umowa);
}

void Wyswietl(const Tkontrahent_rec& rek, PolaFormatki& pola)
{
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        pola.k[i] = rek.k[i] == 1;
        pola.z[i] = rek.z[i] == 1;
    }
}

void PodstawDoPliku(const PolaFormatki& pola, bool tryb_dodawania, Tkontrahent_rec& rek)
{
    // Only a new entry is zeroed; an edit keeps rezerwa and the text tails from the record passed
    // in.
    if (tryb_dodawania)
        std::memset(&rek, 0, sizeof rek);
    for (std::size_t i = 0; i < LICZBA_POL_TEKSTOWYCH; ++i)
        ustawTekstPola(rek, i, pola.teksty[i]);
    // Only 0 or 1 is written, so a stored 2 becomes 0 when the box stays unchecked.
    rek.umowa = pola.umowa ? 1 : 0;
    for (std::size_t i = 0; i < LICZBA_FLAG; ++i) {
        rek.k[i] = pola.k[i] ? 1 : 0;
        rek.z[i] = pola.z[i] ? 1 : 0;
    }
}

void CzyscPola(PolaFormatki& pola)
{
    // Assigning a default PolaFormatki clears all 25 texts and the 41 boxes.
    pola = PolaFormatki{};
}

} // namespace rejestr
