// Stand-ins until the real dialogs are in.
#include "ui/dialogues.h"

// Lets callers run without showing any dialog: the calls return at once, and the welcome accepts
// the initial name without consulting the callback.
void montrer_feuille(QWidget*, const std::vector<LigneFeuille>&) {}
bool montrer_bienvenue(QWidget*, const std::string& nom_initial, const std::function<bool(const std::string&)>&,
                       std::string& nom)
{
    nom = nom_initial;
    return true;
}
void montrer_dosf(QWidget*, Dosf&, const ImagesCartes&) {}
void ouvrir_aide_qt(QWidget*, const std::string&, OuvertureAide) {}
void fermer_aide_qt() {}
