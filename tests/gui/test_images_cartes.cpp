// SPDX-License-Identifier: GPL-3.0-or-later
// The card artwork: every image draws at the card size at 1x and 2x, the suits have their
// colours, the inverted face is the face with its colours inverted, and a missing or broken
// file is named by the start-up check.

#include "ui/images_cartes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <string>

#include <sys/stat.h>

#include "processus_enfant.h"

namespace {

QString repertoire_cartes()
{
#ifdef SOLVANE_BIN_DIR
    const QString copie = QStringLiteral(SOLVANE_BIN_DIR "/cartes");
    if (QFileInfo::exists(copie + "/dos_5.svg"))
        return copie;
#endif
    // tests/gui/<this file> -> assets/cartes
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath("../../assets/cartes");
}

struct Compte {
    int rouges = 0, noirs = 0, opaques = 0, dessines = 0;
};

// Counts, inside a margin of `marge` pixels: strongly red pixels, dark pixels, and pixels that
// differ from the most common colour (what is drawn on the background). Opaque pixels are
// counted over the whole image.
Compte compter(const QImage& source, int marge)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    Compte c;
    QHash<QRgb, int> frequences;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 255)
                ++c.opaques;
            if (x < marge || y < marge || x >= image.width() - marge || y >= image.height() - marge)
                continue;
            ++frequences[p];
            if (qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 90)
                ++c.rouges;
            if (qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60)
                ++c.noirs;
        }
    int fond = 0, total = 0;
    for (auto it = frequences.cbegin(); it != frequences.cend(); ++it) {
        fond = std::max(fond, it.value());
        total += it.value();
    }
    c.dessines = total - fond;
    return c;
}

class ImagesCartesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char nom[] = "test_images_cartes";
            static char* argv[] = {nom, nullptr};
            static std::unique_ptr<QGuiApplication> application(new QGuiApplication(argc, argv));
        }
    }

    // A copy of the card directory that a test may damage.
    static bool copier(const QString& vers)
    {
        const QDir source(repertoire_cartes());
        for (const QString& nom : source.entryList({"*.svg"}, QDir::Files))
            if (!QFile::copy(source.filePath(nom), QDir(vers).filePath(nom)))
                return false;
        return true;
    }

    // Card 0 with another size written in its picture.
    static bool taille_de_la_carte_0(const QString& repertoire, int largeur, int hauteur)
    {
        QFile f(QDir(repertoire).filePath("trefle_01.svg"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QByteArray svg = f.readAll();
        f.close();
        svg.replace("width=\"71\" height=\"96\"",
                    QStringLiteral("width=\"%1\" height=\"%2\"").arg(largeur).arg(hauteur).toUtf8());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(svg) == svg.size();
    }
};

std::string texte(const QString& s) { return s.toStdString(); }

TEST_F(ImagesCartesTest, NomsDesFichiers)
{
    EXPECT_EQ(ImagesCartes::nom_fichier_face(0), "trefle_01.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_face(12), "trefle_13.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_face(13), "carreau_01.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_face(37), "coeur_12.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_face(48), "pique_10.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_dos(0), "dos_0.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier_dos(5), "dos_5.svg");
    EXPECT_EQ(ImagesCartes::nom_fichier(58), QString());
}

TEST_F(ImagesCartesTest, LeJeuLivreEstComplet)
{
    EXPECT_EQ(ImagesCartes::verifier(repertoire_cartes()), QString());
}

TEST_F(ImagesCartesTest, ChaqueImageADeLaMatiereA1xEt2x)
{
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        ImagesCartes images;
        ASSERT_TRUE(images.charger(repertoire_cartes(), dpr));
        EXPECT_EQ(images.taille(), QSize(71, 96));
        EXPECT_EQ(images.dpr(), dpr);
        const QSize pixels(int(71 * dpr), int(96 * dpr));
        for (int i = 0; i < ImagesCartes::nb_images; ++i) {
            SCOPED_TRACE(ImagesCartes::nom_fichier(i).toStdString());
            const QPixmap& p = i < 52 ? images.face(i) : images.dos(i - 52);
            ASSERT_FALSE(p.isNull());
            EXPECT_EQ(p.size(), pixels);
            EXPECT_EQ(p.devicePixelRatio(), dpr);
            EXPECT_EQ(p.deviceIndependentSize(), QSizeF(71, 96));
            const Compte c = compter(p.toImage(), int(3 * dpr));
            // the card fills its size (all but the rounded corners) and has a picture on it
            EXPECT_GT(c.opaques, pixels.width() * pixels.height() * 98 / 100);
            EXPECT_GT(c.dessines, pixels.width() * pixels.height() / 25);
        }
    }
}

TEST_F(ImagesCartesTest, RougesEtNoirs)
{
    ImagesCartes images;
    ASSERT_TRUE(images.charger(repertoire_cartes(), 1.0));
    for (int code = 0; code < 52; ++code) {
        SCOPED_TRACE(code);
        const Compte c = compter(images.face(code).toImage(), 2);   // inside the border
        const bool rouge = code >= 13 && code <= 38;
        if (code % 13 < 10) {
            // pips and indices in the suit's colour only
            if (rouge) {
                EXPECT_GT(c.rouges, 150);
                EXPECT_EQ(c.noirs, 0);
            } else {
                EXPECT_GT(c.noirs, 150);
                EXPECT_EQ(c.rouges, 0);
            }
        } else {
            // court cards: the suit's colour dominates the robes
            if (rouge)
                EXPECT_GT(c.rouges, 2 * c.noirs);
            else
                EXPECT_GT(c.noirs, 2 * c.rouges);
        }
    }
}

TEST_F(ImagesCartesTest, FaceInverseeAPleineResolution)
{
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        ImagesCartes images;
        ASSERT_TRUE(images.charger(repertoire_cartes(), dpr));
        const int code = 37;   // dame de coeur
        const QPixmap& inversee = images.face_inversee(code);
        ASSERT_EQ(inversee.size(), images.face(code).size());
        EXPECT_EQ(inversee.devicePixelRatio(), dpr);
        const QImage a = images.face(code).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage b = inversee.toImage().convertToFormat(QImage::Format_ARGB32);
        int differents = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (qAlpha(p) != 255)
                    continue;
                if (qAlpha(q) != 255 || qRed(q) != 255 - qRed(p) || qGreen(q) != 255 - qGreen(p)
                    || qBlue(q) != 255 - qBlue(p))
                    ++differents;
            }
        EXPECT_EQ(differents, 0);
        // the rounded corners stay transparent
        EXPECT_EQ(qAlpha(b.pixel(0, 0)), 0);
        // kept: the same pixmap on the next call
        EXPECT_EQ(images.face_inversee(code).cacheKey(), inversee.cacheKey());
    }
}

TEST_F(ImagesCartesTest, PartieInverseeSurUneSurfaceDeRapport2)
{
    ImagesCartes images;
    ASSERT_TRUE(images.charger(repertoire_cartes(), 2.0));
    const int code = 26;   // as de coeur: white middle of the left strip, red pip in the centre
    QImage table(200 * 2, 120 * 2, QImage::Format_ARGB32_Premultiplied);
    table.setDevicePixelRatio(2.0);
    table.fill(QColor(0, 128, 0));
    {
        QPainter peintre(&table);
        images.dessiner_inverse(peintre, code, QPointF(10, 10), QSizeF(71.0 / 3, 96));
        images.dessiner_inverse(peintre, code, QPointF(100, 10), QSizeF(71, 48));
    }
    const QImage face = images.face(code).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage t = table.convertToFormat(QImage::Format_ARGB32);
    // Left strip: pixel for pixel the inverted face, right of it the table is untouched.
    for (int y = 10; y < 180; y += 7)
        for (int x = 8; x < 44; x += 5) {
            const QRgb p = face.pixel(x, y), q = t.pixel(20 + x, 20 + y);
            ASSERT_EQ(qRed(q), 255 - qRed(p)) << x << "," << y;
            ASSERT_EQ(qBlue(q), 255 - qBlue(p)) << x << "," << y;
        }
    EXPECT_EQ(t.pixel(20 + 50, 20 + 96), qRgb(0, 128, 0));
    // Top half: drawn down to y = 48 logical, table below it.
    EXPECT_NE(t.pixel(200 + 71, 20 + 94), qRgb(0, 128, 0));
    EXPECT_EQ(t.pixel(200 + 71, 20 + 98), qRgb(0, 128, 0));
    // the pip's red is cyan-like once inverted
    const QRgb centre = t.pixel(200 + 71, 20 + 88);
    EXPECT_LT(qRed(centre), 100);
    EXPECT_GT(qGreen(centre), 150);
}

TEST_F(ImagesCartesTest, FichierManquantNommeParLaVerification)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copier(dir.path()));
    ASSERT_EQ(ImagesCartes::verifier(dir.path()), QString());
    ASSERT_TRUE(QFile::remove(dir.filePath("coeur_12.svg")));
    EXPECT_EQ(ImagesCartes::verifier(dir.path()), dir.filePath("coeur_12.svg"));
    ImagesCartes images;
    EXPECT_FALSE(images.charger(dir.path(), 1.0));
    EXPECT_EQ(images.fichier_en_defaut(), dir.filePath("coeur_12.svg"));
    EXPECT_FALSE(images.charge());
    EXPECT_TRUE(images.face(0).isNull());
}

TEST_F(ImagesCartesTest, FichiersIllisiblesOuAbimes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copier(dir.path()));
    const struct {
        const char* nom;
        QByteArray contenu;
    } cas[] = {
        {"dos_3.svg", QByteArray()},                                   // empty
        {"pique_07.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\""},   // cut short
        {"trefle_01.svg", "not a picture at all"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString fichier = dir.filePath(c.nom);
        QFile original(fichier);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray sauvegarde = original.readAll();
        original.close();
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.contenu);
        }
        EXPECT_EQ(ImagesCartes::verifier(dir.path()), fichier);
        ImagesCartes images;
        EXPECT_FALSE(images.charger(dir.path(), 1.0));
        EXPECT_EQ(images.fichier_en_defaut(), fichier);
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(sauvegarde);
    }
    EXPECT_EQ(ImagesCartes::verifier(dir.path()), QString());
    // a directory where a file should be
    ASSERT_TRUE(QFile::remove(dir.filePath("dos_0.svg")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("dos_0.svg"));
    EXPECT_EQ(ImagesCartes::verifier(dir.path()), dir.filePath("dos_0.svg"));
    EXPECT_EQ(ImagesCartes::verifier(dir.filePath("absent")),
              QDir(dir.filePath("absent")).filePath("trefle_01.svg"));
}

// A card file that is a pipe or an endless device is never read (the start would wait or fill the
// memory for ever), nor one past a size no card picture needs. Each check runs in a child process
// that is stopped if it hangs.
TEST_F(ImagesCartesTest, SeulsDesFichiersOrdinairesDeTailleRaisonnableSontLus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copier(dir.path()));
    enum Genre { tube, zeros, trop_gros };
    const struct {
        const char* nom;
        Genre genre;
    } cas[] = {
        {"coeur_05.svg", tube},
        {"trefle_01.svg", tube},      // card 0, which also gives the window its size
        {"dos_2.svg", zeros},
        {"trefle_01.svg", zeros},
        {"pique_13.svg", trop_gros},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.genre));
        const QString fichier = dir.filePath(c.nom);
        const QString sauvegarde = dir.filePath("sauvegarde");
        ASSERT_TRUE(QFile::rename(fichier, sauvegarde));
        if (c.genre == tube) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(fichier).constData(), 0644), 0);
        } else if (c.genre == zeros) {
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), fichier));
        } else {
            // A valid picture, made longer than 1 MiB by a comment.
            QFile s(sauvegarde), f(fichier);
            ASSERT_TRUE(s.open(QIODevice::ReadOnly) && f.open(QIODevice::WriteOnly));
            f.write(s.readAll());
            f.write("<!--" + QByteArray(1 << 20, ' ') + "-->");
        }
        const std::string vu = dans_un_enfant([&] {
            ImagesCartes images;
            const bool charge = images.charger(dir.path(), 1.0);
            const QSize t = ImagesCartes::taille_face(dir.path());
            return texte(ImagesCartes::verifier(dir.path())) + " | " + std::to_string(charge) + " " +
                   texte(images.fichier_en_defaut()) + " | " + std::to_string(t.width()) + "x" +
                   std::to_string(t.height());
        }, {10});
        const bool carte_0 = std::string(c.nom) == "trefle_01.svg";
        EXPECT_EQ(vu, texte(fichier) + " | 0 " + texte(fichier) + " | " + (carte_0 ? "-1x-1" : "71x96"));
        ASSERT_TRUE(QFile::remove(fichier));
        ASSERT_TRUE(QFile::rename(sauvegarde, fichier));
    }
    EXPECT_EQ(ImagesCartes::verifier(dir.path()), QString());
}

// Card 0 gives the card size and so the window's: a picture of a size no screen can hold, or that
// is not a card's shape, is refused like a broken file.
TEST_F(ImagesCartesTest, LaCarte0DoitAvoirUneTailleDeCarte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(copier(dir.path()));
    const QString carte_0 = dir.filePath("trefle_01.svg");
    const struct {
        int largeur, hauteur;
        bool acceptee;
    } cas[] = {
        {710, 960, false}, {40000, 60000, false}, {15, 20, false}, {401, 540, false},
        {96, 71, false},    // lying on its side
        {71, 143, false},   // more than twice as high as wide
        {16, 16, true},     {400, 540, true},     {71, 142, true},  {71, 96, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.largeur) + "x" + std::to_string(c.hauteur));
        ASSERT_TRUE(taille_de_la_carte_0(dir.path(), c.largeur, c.hauteur));
        const QSize t = ImagesCartes::taille_face(dir.path());
        if (c.acceptee) {
            EXPECT_EQ(texte(ImagesCartes::verifier(dir.path())), "");
            EXPECT_EQ(t, QSize(c.largeur, c.hauteur));
        } else {
            EXPECT_EQ(texte(ImagesCartes::verifier(dir.path())), texte(carte_0));
            EXPECT_TRUE(t.isEmpty());
            ImagesCartes images;
            EXPECT_FALSE(images.charger(dir.path(), 1.0));
            EXPECT_EQ(texte(images.fichier_en_defaut()), texte(carte_0));
        }
        ASSERT_TRUE(QFile::remove(carte_0));
        ASSERT_TRUE(QFile::copy(QDir(repertoire_cartes()).filePath("trefle_01.svg"), carte_0));
    }
}

TEST_F(ImagesCartesTest, UnEchecGardeLeJeuDejaCharge)
{
    ImagesCartes images;
    ASSERT_TRUE(images.charger(repertoire_cartes(), 1.0));
    const qint64 avant = images.face(5).cacheKey();
    EXPECT_FALSE(images.charger(QStringLiteral("/nonexistent/cartes"), 2.0));
    EXPECT_TRUE(images.charge());
    EXPECT_EQ(images.dpr(), 1.0);
    EXPECT_EQ(images.face(5).cacheKey(), avant);
}

}  // namespace
