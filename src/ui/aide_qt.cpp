// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aide_qt.h"

#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "settings/aide.h"
#include "ui/dialogues.h"

namespace {
QPointer<FenetreAide> visionneuse;
// The first page of the contents, inside the help file's virtual folder.
const char* const page_sommaire = "aide/pages/index.html";
}  // namespace

bool traduire_qt()
{
    static bool aide = false;
    static bool fait = false;
    if (fait || !QCoreApplication::instance()) return aide;
    fait = true;
    const QString dossier = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& nom : {QStringLiteral("qtbase_fr"), QStringLiteral("qt_help_fr")}) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (t->load(nom, dossier) && QCoreApplication::installTranslator(t)) {
            if (nom == QLatin1String("qt_help_fr")) aide = true;
        } else {
            delete t;
        }
    }
    return aide;
}

NavigateurAide::NavigateurAide(QHelpEngine* moteur, QWidget* parent) : QTextBrowser(parent), moteur_(moteur)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant NavigateurAide::loadResource(int type, const QUrl& nom)
{
    if (nom.scheme() == QLatin1String("qthelp")) {
        const QByteArray donnees = moteur_->fileData(nom);
        // Pages and style sheets are UTF-8 text; pictures go as bytes.
        if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
            return QString::fromUtf8(donnees);
        return donnees;
    }
    return QTextBrowser::loadResource(type, nom);
}

FenetreAide::FenetreAide(QWidget* proprietaire, const QString& fichier)
    : QMainWindow(proprietaire, Qt::Window), fichier_(fichier)
{
    setObjectName("aide");
    setWindowTitle(QString::fromUtf8("Aide de Solvane 1.0"));
    resize(780, 540);

    // A collection of this run only, in a temporary directory: the help file beside the program is
    // only read, and nothing is left behind.
    moteur_ = new QHelpEngine(dossier_.filePath("solvane.qhc"), this);
    moteur_->setReadOnly(false);
    if (dossier_.isValid() && moteur_->setupData()) {
        espace_ = QHelpEngineCore::namespaceName(fichier);
        charge_ = !espace_.isEmpty() && moteur_->registerDocumentation(fichier);
    }

    auto* separation = new QSplitter(this);
    onglets_ = new QTabWidget(separation);
    page_ = new NavigateurAide(moteur_, separation);
    separation->setSizes({240, 540});
    setCentralWidget(separation);

    // Contents.
    QHelpContentWidget* sommaire = moteur_->contentWidget();
    onglets_->addTab(sommaire, QString::fromUtf8("Sommaire"));
    connect(sommaire, &QHelpContentWidget::linkActivated, this, &FenetreAide::montrer);
    connect(moteur_->contentModel(), &QHelpContentModel::contentsCreated, this, [this, sommaire] {
        sommaire->expandToDepth(1);
        suivre_sommaire(page_->source());
    });
    // Told while the page changes, before source() gives the new one.
    connect(page_, &QTextBrowser::sourceChanged, this, &FenetreAide::suivre_sommaire);

    // Keyword index, filtered by the key typed above it.
    auto* index = new QWidget(onglets_);
    auto* disposition = new QVBoxLayout(index);
    disposition->addWidget(new QLabel(QString::fromUtf8("Tapez le mot recherché :"), index));
    cle_ = new QLineEdit(index);
    disposition->addWidget(cle_);
    QHelpIndexWidget* mots = moteur_->indexWidget();
    disposition->addWidget(mots);
    onglets_->addTab(index, QString::fromUtf8("Index"));
    connect(cle_, &QLineEdit::textChanged, mots, [mots](const QString& t) { mots->filterIndices(t); });
    connect(cle_, &QLineEdit::returnPressed, mots, &QHelpIndexWidget::activateCurrentItem);
    connect(mots, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& lien, const QString&) { montrer(lien.url); });
    connect(mots, &QHelpIndexWidget::documentsActivated, this, [this](const QList<QHelpLink>& liens, const QString&) {
        if (!liens.isEmpty()) montrer(liens.first().url);
    });

    // Full-text search.
    QHelpSearchEngine* moteur_recherche = moteur_->searchEngine();
    auto* recherche = new QWidget(onglets_);
    auto* d2 = new QVBoxLayout(recherche);
    d2->addWidget(moteur_recherche->queryWidget());
    d2->addWidget(moteur_recherche->resultWidget());
    onglets_->addTab(recherche, QString::fromUtf8("Rechercher"));
    connect(moteur_recherche->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [moteur_recherche] { moteur_recherche->search(moteur_recherche->queryWidget()->searchInput()); });
    connect(moteur_recherche->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, &FenetreAide::montrer);
    if (charge_) moteur_recherche->scheduleIndexDocumentation();
}

void FenetreAide::montrer(const QUrl& page)
{
    if (page.isValid()) page_->setSource(page);
}

void FenetreAide::suivre_sommaire(const QUrl& page)
{
    // Whichever way the page came (the contents, the index, a search, a link, a topic by number),
    // the contents show where it stands.
    QHelpContentWidget* arbre = moteur_->contentWidget();
    const QModelIndex i = arbre->indexOf(page_->source().resolved(page));
    if (!i.isValid()) {
        arbre->clearSelection();
        return;
    }
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) arbre->expand(p);
    arbre->setCurrentIndex(i);
    arbre->scrollTo(i);
}

QRect FenetreAide::place(const QRect& principale, const QRect& libre, const QMargins& cadre, const QSize& voulue)
{
    // Beside the main window needs room for the contents and a readable page.
    constexpr int largeur_minimale = 520;
    const int bords_l = cadre.left() + cadre.right(), bords_h = cadre.top() + cadre.bottom();
    const int hauteur = std::min(voulue.height() + bords_h, libre.height());
    const int a_droite = libre.right() - principale.right();
    const int a_gauche = principale.left() - libre.left();
    QRect r;
    if (a_droite >= largeur_minimale + bords_l || a_gauche >= largeur_minimale + bords_l) {
        const bool droite = a_droite >= a_gauche;
        const int largeur = std::min(voulue.width() + bords_l, droite ? a_droite : a_gauche);
        r = QRect(droite ? principale.right() + 1 : principale.left() - largeur, principale.top(), largeur, hauteur);
    } else {
        r = QRect(principale.topLeft(), QSize(std::min(voulue.width() + bords_l, libre.width()), hauteur));
    }
    // Inside the free area, the top-left corner first.
    if (r.bottom() > libre.bottom()) r.moveBottom(libre.bottom());
    if (r.right() > libre.right()) r.moveRight(libre.right());
    if (r.top() < libre.top()) r.moveTop(libre.top());
    if (r.left() < libre.left()) r.moveLeft(libre.left());
    return r;
}

void FenetreAide::placer(QWidget* fenetre)
{
    if (!fenetre) return;
    QScreen* ecran = fenetre->screen() ? fenetre->screen() : QGuiApplication::primaryScreen();
    // The viewer's frame is not known before it is shown: it has the main window's decorations.
    const QMargins cadre = fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
    const QRect r = place(fenetre->frameGeometry(), ecran->availableGeometry(), cadre, size());
    resize(r.width() - cadre.left() - cadre.right(), r.height() - cadre.top() - cadre.bottom());
    move(r.topLeft());
}

void FenetreAide::sommaire()
{
    onglets_->setCurrentIndex(0);
    montrer(QUrl(QStringLiteral("qthelp://%1/%2").arg(espace_, QLatin1String(page_sommaire))));
}

bool FenetreAide::contexte(int numero)
{
    const QList<QHelpLink> liens = moteur_->documentsForIdentifier(QStringLiteral("contexte-%1").arg(numero));
    if (liens.isEmpty()) return false;
    montrer(liens.first().url);
    return true;
}

void FenetreAide::recherche()
{
    onglets_->setCurrentIndex(1);
    cle_->clear();
    cle_->setFocus();
}

FenetreAide* fenetre_aide() { return visionneuse.data(); }

bool aide_lisible_qt(const QString& fichier)
{
    // Not a directory, nor a pipe or a device the database would wait on or read for ever.
    const QFileInfo info(fichier);
    if (!info.isFile() || info.size() == 0) return false;
    const QString espace = QHelpEngineCore::namespaceName(fichier);
    if (espace.isEmpty()) return false;
    // Registered in a collection of its own, as the viewer does, and every page read back: a file
    // cut short still names itself but has lost pages.
    QTemporaryDir dossier;
    if (!dossier.isValid()) return false;
    QHelpEngineCore moteur(dossier.filePath("verification.qhc"));
    moteur.setReadOnly(false);
    if (!moteur.setupData() || !moteur.registerDocumentation(fichier)) return false;
    bool sommaire = false;
    for (const QUrl& page : moteur.files(espace, QString())) {
        if (moteur.fileData(page).isEmpty()) return false;
        if (page.path().endsWith(QLatin1String(page_sommaire))) sommaire = true;
    }
    return sommaire;
}

void ouvrir_aide_qt(QWidget* fenetre, const std::string& fichier, OuvertureAide ou)
{
    const QString chemin = QString::fromStdString(fichier);
    if (visionneuse && visionneuse->fichier() != chemin) delete visionneuse.data();
    if (!visionneuse) {
        visionneuse = new FenetreAide(fenetre, chemin);
        visionneuse->placer(fenetre);
    }
    switch (ou) {
    case OuvertureAide::sommaire: visionneuse->sommaire(); break;
    case OuvertureAide::regles:
        // The contents first, then the topic of the rules, as the help command JumpContext would.
        visionneuse->sommaire();
        visionneuse->contexte(contexte_regles);
        break;
    case OuvertureAide::recherche: visionneuse->recherche(); break;
    }
    visionneuse->show();
    visionneuse->raise();
    visionneuse->activateWindow();
}

void fermer_aide_qt()
{
    if (visionneuse) {
        visionneuse->close();
        delete visionneuse.data();
    }
}
