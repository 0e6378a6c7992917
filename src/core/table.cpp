// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/table.h"

#include <algorithm>
#include <cmath>

// Runs what the games share: the images, hit tests, selection, shuffle, messages and victory
// animation. A new game goes from confirmer_abandon to nouvelle_donne, which fills jeu, then to
// the game's own distribuer through routines. Messages travel in lignes_message, retrait_message
// and reponse_message; the last carries the line count in and the answer out, and the animation
// borrows it as its step counter. The constructor gives each image its table, kind and index,
// which redessiner and devant depend on.
Table::Table(Plateforme& p) : plateforme(p)
{
    for (int i = 0; i < 52; ++i) {
        carte[i].table_ = this;
        carte[i].genre_ = Genre::carte;
        carte[i].index_ = i;
    }
    for (int i = 0; i < nombre_dos; ++i) {
        dos[i].table_ = this;
        dos[i].genre_ = Genre::dos;
        dos[i].index_ = i;
    }
    for (int i = 0; i < nombre_libres; ++i) {
        libre[i].table_ = this;
        libre[i].genre_ = Genre::libre;
        libre[i].index_ = i;
    }
    cadre_points.table_ = this;
    cadre_points.genre_ = Genre::cadre;
    cadre_points.largeur = 109;
    cadre_points.hauteur = 45;
    choisirb.table_ = this;
    choisirb.genre_ = Genre::choisirb;
    choisirb.libelle = "&Piocher... (1)";
    melangerb.table_ = this;
    melangerb.genre_ = Genre::melangerb;
    melangerb.libelle = "&Tirage (2)";
    // Their designed size, 1335 x 315 twips.
    for (auto* b : {&choisirb, &melangerb}) {
        b->largeur = 89;
        b->hauteur = 21;
    }
    for (const auto& d : descriptions_commandes()) {
        menu[static_cast<int>(d.commande)].actif = d.actif_au_depart;
        menu[static_cast<int>(d.commande)].coche = false;
    }
    menu_actif.fill(true);
    reglages = reglages_par_defaut();
    mesurer_images();
}

// Copies the current card size into cards and backs only; their positions stay as they are.
void Table::mesurer_images()
{
    for (auto& i : carte) {
        i.largeur = largeur_carte;
        i.hauteur = hauteur_carte;
    }
    for (auto& i : dos) {
        i.largeur = largeur_carte;
        i.hauteur = hauteur_carte;
    }
}

void Table::activer_menus(bool a) { menu_actif.fill(a); }

void Table::ecrire_reglages()
{
    if (fichier_reglages) fichier_reglages->ecrire_reglages(reglages);
}

// ---------------------------------------------------------------- window events

void Table::desactivation() { fenetre_inactive = true; }

void Table::repeinte_exterieure()
{
    // With the window inactive, or where choisie is no selection, a repaint leaves it alone.
    // Otherwise redessiner comes first, while choisie still names the card whose highlight must
    // go.
    if (choisie != aucune_carte && choisie_selection() && !fenetre_inactive) {
        carte[choisie].redessiner();
        choisie = aucune_carte;
    }
}

// ---------------------------------------------------------------- hit test and dispatch

namespace {
// Kinds drawn first at equal stacking order.
int rang_genre(Genre g) { return g == Genre::libre ? 0 : g == Genre::dos ? 1 : 2; }
}  // namespace

std::vector<Cible> Table::elements_visibles() const
{
    struct Entree {
        long ordre;
        Cible cible;
    };
    std::vector<Entree> v;
    for (int i = 0; i < nombre_libres; ++i)
        if (libre[i].visible) v.push_back({libre[i].ordre, {Genre::libre, i}});
    for (int i = 0; i < nombre_dos; ++i)
        if (dos[i].visible) v.push_back({dos[i].ordre, {Genre::dos, i}});
    for (int i = 0; i < 52; ++i)
        if (carte[i].visible) v.push_back({carte[i].ordre, {Genre::carte, i}});
    // Sorts bottom to top. At equal ordre a marker lies under a back and a back under a card;
    // within one kind the stable sort keeps index order, so the higher index ends on top.
    std::stable_sort(v.begin(), v.end(), [](const Entree& a, const Entree& b) {
        if (a.ordre != b.ordre) return a.ordre < b.ordre;
        return rang_genre(a.cible.genre) < rang_genre(b.cible.genre);
    });
    std::vector<Cible> r;
    r.reserve(v.size() + 3);
    for (const auto& e : v) r.push_back(e.cible);
    // The frame and the buttons are windows of their own: they stay above every image.
    if (cadre_points.visible) r.push_back({Genre::cadre, 0});
    if (choisirb.visible) r.push_back({Genre::choisirb, 0});
    if (melangerb.visible) r.push_back({Genre::melangerb, 0});
    return r;
}

Cible Table::cible_en(double x, double y) const
{
    const auto elements = elements_visibles();
    // Walks from the top down, so the first image containing the point wins. A point that hits
    // nothing, or only a slot marker, falls through to Genre::table.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        switch (it->genre) {
        case Genre::carte:
            if (carte[it->index].contient(x, y)) return *it;
            break;
        case Genre::dos:
            if (dos[it->index].contient(x, y)) return *it;
            break;
        case Genre::cadre:
            if (cadre_points.contient(x, y)) {
                // The frame's inner rectangles are relative to its corner and hold left, top,
                // width and height, hence the shift before testing them.
                const double lx = x - cadre_points.left, ly = y - cadre_points.top;
                auto dans = [&](const double r[4]) {
                    return lx >= r[0] && lx < r[0] + r[2] && ly >= r[1] && ly < r[1] + r[3];
                };
                if (dans(cadre_points.valeur)) return {Genre::val_points, 0};
                if (dans(cadre_points.label1)) return {Genre::label1, 0};
                return *it;
            }
            break;
        case Genre::choisirb:
            if (choisirb.contient(x, y)) return *it;
            break;
        case Genre::melangerb:
            if (melangerb.contient(x, y)) return *it;
            break;
        default: break;   // slot markers take no press of their own
        }
    }
    return {Genre::table, 0};
}

// ---------------------------------------------------------------- selection, points, pause

void Table::dessiner_inverse(int code, double l, double t, double w, double h)
{
    // The same card and rectangle are recorded once. A different rectangle for that card adds a
    // second entry; redessiner later removes both.
    for (const auto& d : inverses)
        if (d.code == code && d.x == l && d.y == t && d.w == w && d.h == h) return;
    inverses.push_back({code, l, t, w, h});
}

void Table::choisir(int code)
{
    choisie = code;
    // The place is remembered so that reinverser_choisie can redo the highlight there. An earlier
    // selection is not cleared here; choisir_ou_oublier calls this only when there is none.
    position_choisie[0] = carte[code].left;
    position_choisie[1] = carte[code].top;
    dessiner_inverse(code, position_choisie[0], position_choisie[1], largeur_carte, hauteur_carte);
}

void Table::oublier_choisie()
{
    if (choisie != aucune_carte) carte[choisie].redessiner();
    choisie = aucune_carte;
}

bool Table::choisir_ou_oublier(int code)
{
    if (choisie == aucune_carte)
        choisir(code);
    else if (choisie == code)
        oublier_choisie();
    else
        return false;
    return true;
}

void Table::reinverser_choisie()
{
    if (choisie == aucune_carte || !choisie_selection()) return;
    // Clears the old highlight before recording it again, so exactly one remains for the card.
    carte[choisie].redessiner();
    dessiner_inverse(choisie, position_choisie[0], position_choisie[1], largeur_carte, hauteur_carte);
}

void Table::pause_conseil() { plateforme.pause_conseil(); }

void Table::afficher_points()
{
    const std::string& v = cadre_points.val_points;
    // Keeps the last three characters as the total: "17/52" with a count of 0 becomes "0/52". A
    // text too short to hold a total gets "/52".
    const std::string fin = v.size() >= 3 ? v.substr(v.size() - 3) : "/52";
    cadre_points.val_points = std::to_string(compte_points) + fin;
}

void Table::bip_si_sons()
{
    if (sons()) plateforme.bip();
}

// ---------------------------------------------------------------- new game

void Table::nouvelle_partie(int k)
{
    // A refusal returns before anything on the table has changed.
    if (!confirmer_abandon()) return;
    plateforme.pointeur_occupe(true);
    nouvelle_donne();
    // Set before dealing, so that choisie_selection already consults the new game while its
    // routine runs.
    jeu_en_cours = k;
    distribuer(k);
    plateforme.pointeur_occupe(false);
}

void Table::distribuer(int k)
{
    if (routines) routines(k).distribuer(*this);
}

bool Table::choisie_selection() const
{
    // With no game running, or no registry, choisie counts as a selection.
    return jeu_en_cours == 0 || !routines || routines(jeu_en_cours).choisie_selection;
}

bool Table::confirmer_abandon()
{
    if (jeu_en_cours == 0) return true;
    bip_si_sons();
    lignes_message[0] = "";
    lignes_message[1] = std::string("Réussite ") + (routines ? routines(jeu_en_cours).nom : "") + " en cours, voulez-vous";
    lignes_message[2] = "abandonner cette réussite?";
    retrait_message = 6;
    // 12 is 10 for a question plus 2, the index of the last line to show.
    reponse_message = 12;
    afficher_message();
    if (reponse_message == 1) return true;
    // The game goes on, so its selected card gets its highlight back.
    reinverser_choisie();
    return false;
}

void Table::nouvelle_donne()
{
    for (int c = 0; c < 52; ++c) {
        carte[c].cacher();
        carte[c].etat_carte = 0;
    }
    for (auto& m : libre) {
        m.cacher();
        m.rempli = false;
    }
    for (auto& d : dos) {
        d.cacher();
        d.etat_carte = 0;
    }
    cadre_points.cacher();
    inverses.clear();
    plateforme.repeindre();
    // compte_points is reset only further down: a hook on semer can still read the score of the
    // game being ended.
    plateforme.semer();
    marques.fill(0);
    int n = 0;
    while (n != 52) {
        // Scales a draw to a code, 0.5 giving 26, and draws again when that code is already dealt.
        // The number of draws per shuffle thus varies. melanger_avec follows the same steps to
        // find a deal from its draws, so the two must change together.
        int a = static_cast<int>(plateforme.hasard() * 52);
        if (a < 0 || a > 51) continue;   // a generator must stay inside [0, 1)
        if (marques[a] == 1) continue;
        marques[a] = 1;
        jeu[n] = a;
        ++n;
    }
    // No redessiner is needed here, as inverses was emptied above.
    choisie = aucune_carte;
    compte_points = 0;
    afficher_points();
    melangerb.cacher();
    choisirb.cacher();
    activer(Commande::annuler, false);
}

// ---------------------------------------------------------------- messages

void Table::afficher_message()
{
    bool question = false;
    if (reponse_message > 10) {
        question = true;
        reponse_message -= 10;
    }
    std::vector<std::string> libelles;
    // retrait_message must not be negative, since the cast would turn it into a huge length.
    const std::string retrait(static_cast<std::size_t>(retrait_message), ' ');
    for (int i = 0; i <= reponse_message && i < 5; ++i) libelles.push_back(retrait + lignes_message[i]);
    const bool oui = plateforme.message(libelles, question);
    if (question) reponse_message = oui ? 1 : 0;
}

bool Table::rapporter(bool fin_de_partie, int retrait, const std::vector<std::string>& lignes, bool question)
{
    bip_si_sons();
    // With error messages off, a refused move gets only the beep and counts as not confirmed. The
    // end of a game is reported regardless.
    if (!erreurs() && !fin_de_partie) return false;
    lignes_message[0] = "";
    for (std::size_t i = 0; i < lignes.size() && i < 4; ++i) lignes_message[i + 1] = lignes[i];
    retrait_message = retrait;
    reponse_message = static_cast<int>(std::min<std::size_t>(lignes.size(), 4)) + (question ? 10 : 0);
    afficher_message();
    return !question || reponse_message == 1;
}

// ---------------------------------------------------------------- waste fan

void Table::etaler_retournees()
{
    const int n = nb_retournees;
    if (n == 0) return;
    const double x0 = libre[1].left, y0 = libre[1].top, W = largeur_carte;
    const int m = std::min(n, 3);
    // With five cards turned, indices 2, 3 and 4 land at offsets 0, W/6 and W/3. Each call to
    // devant puts its card above the previous one, so this order leaves the last turned card on
    // top. It alone gets etat_carte 2.
    for (int profondeur = m - 1; profondeur >= 0; --profondeur) {   // deepest first
        Image& c = carte[retournees[n - 1 - profondeur]];
        const int decalage = m - 1 - profondeur;                     // 0 for the deepest shown
        c.cacher();
        c.deplacer(x0 + decalage * W / 6, y0);
        c.montrer();
        c.devant();
        c.etat_carte = profondeur == 0 ? 2 : 0;
    }
}

// ---------------------------------------------------------------- victory animation

void Table::animation_victoire()
{
    activer_menus(false);
    // Clears the table and shuffles jeu afresh; the ticks take their cards from it.
    nouvelle_donne();
    reponse_message = 0;
    // Must be set before the wait, which lasts until tick_timer1 clears it. Events are handled
    // meanwhile, hence the disabled menus.
    timer1_actif = true;
    plateforme.attendre_timer1(*this);
    activer_menus(true);
}

void Table::tick_timer1()
{
    if (!timer1_actif) return;
    // Steps 0 to 19 lay backs around a diamond, steps 20 to 39 turn each into a card, and step 40
    // stops the timer.
    const int s = reponse_message;
    if (s >= 40) {
        timer1_actif = false;
        return;
    }
    const double W = largeur_carte, H = hauteur_carte, L = largeur_tapis, T = hauteur_tapis;
    // A tenth of the free room, so five steps lead from one corner of the diamond to the next.
    const double dx = (L - W) / 10, dy = (T - H) / 10;
    if (s < 20) {
        double x, y;
        // The four corners are computed directly, and the backs between them step from the one
        // before. Step 1 lies dx right of and dy below the top corner; step 19 ends one step short
        // of it.
        if (s == 0) {
            x = (L - W) / 2;
            y = 0;
        } else if (s == 5) {
            x = L - W;
            y = (T - H) / 2;
        } else if (s == 10) {
            x = (L - W) / 2;
            y = T - H;
        } else if (s == 15) {
            x = 0;
            y = (T - H) / 2;
        } else {
            const double sx = s < 5 ? dx : s < 10 ? -dx : s < 15 ? -dx : dx;
            const double sy = s < 5 ? dy : s < 10 ? dy : s < 15 ? -dy : -dy;
            x = dos[s - 1].left + sx;
            y = dos[s - 1].top + sy;
        }
        dos[s].deplacer(x, y);
        dos[s].montrer();
    } else {
        const int d = s - 20;
        // Step 20 takes back 0 and jeu[0]. The card goes to its back's place, which the back keeps
        // when hidden.
        carte[jeu[d]].deplacer(dos[d].left, dos[d].top);
        dos[d].cacher();
        carte[jeu[d]].montrer();
    }
    plateforme.bip();
    reponse_message = s + 1;
}
