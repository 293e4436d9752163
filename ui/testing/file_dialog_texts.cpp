// What a program's file dialog lists for the folder given as argument 1,
// started as the programs start (ui::Application) under whatever locale the
// environment holds: a line "name|size|type|date" per file, sorted by name,
// the column headers, then the locale environment and the C library's
// locale as the program holds them afterwards.
#include "ui/app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTextStream>

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace {

QString variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? QString::fromLocal8Bit(value) : QStringLiteral("<unset>");
}

} // namespace

int main(int argc, char** argv)
{
    ui::Application app(argc, argv, "tamsel");
    const QString folder = QDir(ui::commandArguments().empty() ? QStringLiteral(".")
                                                               : QString::fromStdString(ui::commandArguments()[0]))
                               .absolutePath();
    QFileDialog dialog(nullptr, QString(), folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return 2;
    const QModelIndex root = model->index(folder);
    QElapsedTimer waited;
    waited.start();
    while ((model->canFetchMore(root) || model->rowCount(root) == 0) && waited.elapsed() < 10000) {
        model->fetchMore(root);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    model->sort(0);
    QTextStream out(stdout);
    for (int r = 0; r < model->rowCount(root); ++r) {
        QStringList columns;
        for (int c = 0; c < 4; ++c)
            columns << model->index(r, c, root).data().toString();
        out << columns.join(u'|') << '\n';
    }
    QStringList headers;
    for (int c = 0; c < 4; ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    out << headers.join(u'|') << '\n';
    out << "LC_ALL=" << variable("LC_ALL") << " LANGUAGE=" << variable("LANGUAGE") << " LANG=" << variable("LANG")
        << " C=" << std::setlocale(LC_ALL, nullptr) << '\n';
    return 0;
}
