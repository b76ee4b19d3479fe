// Which picture file serves which character of a winner's name.
#include <QTemporaryDir>
#include <QTest>

#include "ganador/letras.h"
#include "letras_prueba.h"

// Each *_data slot fills a table of named rows, and Qt runs the slot of the same name once per
// row, with QFETCH reading that row's columns.
class TstLetras : public QObject {
    Q_OBJECT
  private slots:
    void Caracteres_data();
    void Caracteres();
    void Archivo_data();
    void Archivo();
};

// Each row pairs the raw bytes of a name with the list of characters expected back. A four-byte
// sequence must come back as one entry. A byte that cannot start UTF-8 must come back as the
// replacement character. An empty name gives an empty list.
void TstLetras::Caracteres_data() {
    QTest::addColumn<QByteArray>("nombre");  // UTF-8
    QTest::addColumn<QStringList>("esperados");
    QTest::newRow("vacio") << QByteArray() << QStringList{};
    QTest::newRow("ascii") << QByteArray("Ana") << QStringList{"A", "n", "a"};
    QTest::newRow("eñe y tilde") << QByteArray("Ñandú") << QStringList{"Ñ", "a", "n", "d", "ú"};
    QTest::newRow("emoji, one letter") << QByteArray("a\xF0\x9F\x98\x80") << QStringList{"a", "😀"};
    QTest::newRow("byte that is not UTF-8") << QByteArray("a\xFF") << QStringList{"a", "\uFFFD"};
    // The length is passed because the plain literal constructor would stop at the nul and lose
    // the "b".
    QTest::newRow("nul inside") << QByteArray("a\0b", 3)
                                << QStringList{"a", QString(QChar(0)), "b"};
}

void TstLetras::Caracteres() {
    QFETCH(QByteArray, nombre);
    QFETCH(QStringList, esperados);
    // toStdString copies by size, so the nul row reaches Caracteres with all three bytes.
    QCOMPARE(letras::Caracteres(nombre.toStdString()), esperados);
}

// Each row lists the files laid in letras/, the character asked for, and the file name expected
// back inside that folder. When the character's own file is missing, the file of the other case is
// used before the fallback, Espacio.bmp.
void TstLetras::Archivo_data() {
    QTest::addColumn<QStringList>("archivos");  // in letras/, besides Espacio.bmp
    QTest::addColumn<QString>("caracter");
    QTest::addColumn<QString>("esperado");
    const QStringList ambos{"A.bmp", "a.bmp"};
    QTest::newRow("own file, upper") << ambos << "A"
                                     << "A.bmp";
    QTest::newRow("own file, lower") << ambos << "a"
                                     << "a.bmp";
    QTest::newRow("only upper exists") << QStringList{"A.bmp"} << "a"
                                       << "A.bmp";
    QTest::newRow("only lower exists") << QStringList{"a.bmp"} << "A"
                                       << "a.bmp";
    QTest::newRow("accented, other case") << QStringList{"Ú.bmp"} << "ú"
                                          << "Ú.bmp";
    QTest::newRow("no file") << ambos << "b"
                             << "Espacio.bmp";
    QTest::newRow("space without its file") << ambos << " "
                                            << "Espacio.bmp";
    QTest::newRow("space with its file") << QStringList{" .bmp"} << " "
                                         << " .bmp";
    QTest::newRow("digit") << QStringList{"7.bmp"} << "7"
                           << "7.bmp";
    QTest::newRow("emoji") << ambos << "😀"
                           << "Espacio.bmp";
    // Characters that would turn the path into another one are never tried,
    // even when a file answers to what the path would have meant.
    QTest::newRow("slash") << QStringList{".bmp"} << "/"
                           << "Espacio.bmp";
    QTest::newRow("backslash") << QStringList{"\\.bmp"} << "\\"
                               << "Espacio.bmp";
    QTest::newRow("tab") << QStringList{"\t.bmp"} << "\t"
                         << "Espacio.bmp";
    QTest::newRow("newline") << QStringList{"\n.bmp"} << "\n"
                             << "Espacio.bmp";
    QTest::newRow("nul") << QStringList{".bmp"} << QString(QChar(0)) << "Espacio.bmp";
    // The trailing slash tells Archivo to make a directory named "B.bmp"; a directory with the
    // letter's name must not count as its file.
    QTest::newRow("directory named like a letter") << QStringList{"B.bmp/"} << "B"
                                                   << "Espacio.bmp";
}

void TstLetras::Archivo() {
    QFETCH(QStringList, archivos);
    QFETCH(QString, caracter);
    QFETCH(QString, esperado);
    // Each row gets a fresh temporary directory, removed when the row ends, so no row sees
    // another's files.
    QTemporaryDir dir;
    EscribirLetras(dir.path(), QString());
    const QString carpeta = dir.path() + QStringLiteral("/letras/");
    for (const QString& archivo : archivos) {
        // A name ending in '/' becomes a directory; chopped(1) strips the slash before mkdir.
        if (archivo.endsWith('/'))
            QVERIFY(QDir(carpeta).mkdir(archivo.chopped(1)));
        else
            EscribirLetra(dir.path(), archivo, QStringLiteral("x"));
    }
    // The whole path is compared, so the answer must be the folder exactly as given, slash
    // included, followed by the file name.
    QCOMPARE(letras::Archivo(carpeta, caracter), carpeta + esperado);
}

QTEST_MAIN(TstLetras)
#include "tst_letras.moc"
