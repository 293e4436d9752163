#pragma once
// The two contract icons every data tree holds, written as tiny valid icons:
// a 2x2 image inside an ICO container is enough for Qt.
#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace rejestr::testy {

inline void zapiszIkony(const std::string& katalog)
{
    QImage obraz(2, 2, QImage::Format_ARGB32);
    obraz.fill(Qt::red);
    for (const char* nazwa : {"/OBRAZKI/pr1.ico", "/OBRAZKI/pr0.ico"})
        ASSERT_TRUE(obraz.save(QString::fromStdString(katalog + nazwa), "ICO"));
}

} // namespace rejestr::testy
