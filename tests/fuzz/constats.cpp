// SPDX-License-Identifier: GPL-3.0-or-later
#include "constats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

// Checks that a table is consistent between two events, and compares what the player sees before a
// move and after its undo. verifier_table tests what holds for every game, then hands over to the
// check of the game in play, chosen by modele_jeu. The other helpers serve such checks: they
// record where each card lies in Lieux, compare images with the expected place, state and drawing
// order, and mark the free cards in Libres. Faults pile up as texts in Constats, so one pass can
// report several. For undo, vue_de reduces a table to its visible picture and difference names the
// first mismatch between two of them.
std::string Lieu::texte() const { return numero < 0 ? genre : std::string(genre) + " " + std::to_string(numero); }

// Counts every placement of a valid card but remembers just the first three places, which is what
// the array holds. Codes outside 0 to 51 are ignored here, so the caller has to report them
// itself.
void Lieux::placer(int carte, Lieu lieu)
{
    if (carte < 0 || carte >= 52) return;
    if (nombre_[carte] < 3) lieux_[carte][nombre_[carte]] = lieu;
    ++nombre_[carte];
}

// Expects exactly one place per card, so call it once every pile of the game has been placed;
// earlier, cards not yet placed would be reported lost. Card 17 placed in waste slot 2 and on
// foundation 1 is reported as "talon 2, fondation 1".
void Lieux::verifier(Constats& c) const
{
    for (int k = 0; k < 52; ++k) {
        const int n = nombre_[k];
        if (n == 1) continue;
        if (n == 0) {
            c.fautes.push_back("carte-perdue: la carte " + std::to_string(k) + " n'est nulle part");
            continue;
        }
        std::string ou;
        // The count can exceed three, but no more than three places were kept.
        for (int i = 0; i < n && i < 3; ++i) ou += (ou.empty() ? "" : ", ") + lieux_[k][i].texte();
        c.fautes.push_back("carte-doublee: la carte " + std::to_string(k) + " est à la fois " + ou);
    }
}

// Places are sums of fractions of a card, so they are compared within half a hundredth of a pixel
// rather than for equality.
bool a_la_place(const Image& i, double x, double y)
{
    return std::fabs(i.left - x) < 0.005 && std::fabs(i.top - y) < 0.005;
}

namespace {

std::string position(double x, double y)
{
    char b[64];
    std::snprintf(b, sizeof b, "(%.2f, %.2f)", x, y);
    return b;
}

std::string nom_carte(int carte, Ou ou) { return "la carte " + std::to_string(carte) + " " + ou.str(); }

}  // namespace

// The card must already be known to be within 0 to 51, since it indexes the table directly. A
// hidden card gives one fault and ends the check, because its place and state would add nothing; a
// shown card can give two, one for place and one for state.
void exiger_montree(const Table& t, Constats& c, int carte, double x, double y, int etat, Ou ou)
{
    const Image& im = t.carte[carte];
    if (!im.visible) {
        c.fautes.push_back("image: " + nom_carte(carte, ou) + " est cachée");
        return;
    }
    EXIGER(c, a_la_place(im, x, y),
           "image: " + nom_carte(carte, ou) + " est à " + position(im.left, im.top) + " au lieu de " + position(x, y));
    EXIGER(c, im.etat_carte == etat,
           "etat: " + nom_carte(carte, ou) + " a l'état " + std::to_string(im.etat_carte) + " au lieu de " +
               std::to_string(etat));
}

// A negative etat accepts any state, for cards whose hidden state does not matter.
void exiger_cachee(const Table& t, Constats& c, int carte, int etat, Ou ou)
{
    const Image& im = t.carte[carte];
    EXIGER(c, !im.visible, "image: " + nom_carte(carte, ou) + " se voit à " + position(im.left, im.top));
    EXIGER(c, etat < 0 || im.etat_carte == etat,
           "etat: " + nom_carte(carte, ou) + " a l'état " + std::to_string(im.etat_carte) + " au lieu de " +
               std::to_string(etat));
}

// Takes the cards from bottom to top and wants each drawn strictly in front of the one before, a
// higher ordre being nearer the player. An empty list or a single card passes.
void exiger_empilees(const Table& t, Constats& c, const std::vector<int>& cartes, Ou ou)
{
    for (std::size_t i = 1; i < cartes.size(); ++i)
        EXIGER(c, t.carte[cartes[i]].ordre > t.carte[cartes[i - 1]].ordre,
               "ordre: " + nom_carte(cartes[i - 1], ou) + " passe devant la carte " + std::to_string(cartes[i]) +
                   " qui la couvre");
}

// Checks the waste, whose last turned card is on top. The top three cards must be shown fanned out
// from (x0, y0); deeper ones may be hidden, or shown if they lie exactly at the base under the
// third card. Every card is placed in lieux along the way.
void verifier_talon(const Table& t, Constats& c, Lieux& lieux, double x0, double y0)
{
    const double W = t.largeur_carte;
    const int n = t.nb_retournees;
    // The row is the number of fanned cards less one, the column the depth from the top. With W =
    // 72 and five cards turned, the top card stands at x0 + 24, the next at x0 + 12 and the third
    // at x0; with two cards, the top stands at x0 + 12.
    const double decalages[3][3] = {{0, 0, 0}, {W / 6, 0, 0}, {2 * W / 6, W / 6, 0}};
    std::vector<int> fan;
    for (int i = 0; i < n; ++i) {
        const int carte = t.retournees[i];
        // Stops at once, since the code would be used as an index into the cards here and in the
        // loop over the deeper ones.
        if (carte < 0 || carte > 51) {
            c.fautes.push_back("talon: une case du talon tient " + std::to_string(carte));
            return;
        }
        lieux.placer(carte, {"talon", i});
        const int depuis_le_haut = n - 1 - i;
        if (depuis_le_haut < 3) {
            const int vus = std::min(n, 3);
            exiger_montree(t, c, carte, x0 + decalages[vus - 1][depuis_le_haut], y0, depuis_le_haut == 0 ? 2 : 0,
                           {"du talon, depuis le haut", depuis_le_haut + 1});
            // i rises towards the top, so the fan is gathered from bottom to top, the order
            // exiger_empilees expects.
            fan.push_back(carte);
        }
    }
    exiger_empilees(t, c, fan, "du talon");
    // From here on there are at least four cards, so the index n - 3 is valid and some cards lie
    // below the fan.
    if (n <= 3) return;
    const Image& troisieme = t.carte[t.retournees[n - 3]];
    for (int i = 0; i < n - 3; ++i) {
        const int carte = t.retournees[i];
        const Image& im = t.carte[carte];
        if (!im.visible) continue;
        EXIGER(c, a_la_place(im, x0, y0) && im.ordre < troisieme.ordre && im.etat_carte == 0,
               "talon: la carte " + std::to_string(carte) + ", " + std::to_string(n - i) +
                   "e depuis le haut du talon, se voit à " + position(im.left, im.top) + " avec l'état " +
                   std::to_string(im.etat_carte));
    }
}

// Backs numbered dos_utilises and above must be hidden. Bit i of libres_montres says whether slot
// i must be shown: 60, binary 111100, wants slots 2 to 5 shown and every other hidden. Both
// directions are checked, so a slot shown without its bit is a fault too.
void verifier_decor(const Table& t, Constats& c, int dos_utilises, unsigned libres_montres, const char* titre)
{
    for (int i = dos_utilises; i < nombre_dos; ++i)
        EXIGER(c, !t.dos[i].visible,
               "dos: le dos " + std::to_string(i) + " se voit à " + position(t.dos[i].left, t.dos[i].top));
    for (int i = 0; i < nombre_libres; ++i)
        EXIGER(c, t.libre[i].visible == ((libres_montres >> i) & 1u),
               "libre: la place " + std::to_string(i) + (t.libre[i].visible ? " se voit" : " est cachée"));
    EXIGER(c, t.cadre_points.titre == titre, "cadre: le cadre des points s'appelle « " + t.cadre_points.titre + " »");
}

// Needs libres filled in by the game's own check beforehand. A code out of range is passed over
// because verifier_table already reports it.
void verifier_choisie(const Table& t, Constats& c, const Libres& libres)
{
    const int k = t.choisie;
    if (k == aucune_carte || k < 0 || k > 51) return;
    EXIGER(c, libres[k], "choisie: la carte choisie " + std::to_string(k) + " n'est pas libre");
}

// Lists a foundation from its first rank up to its top card, all of one suit, as a code is suit
// times 13 plus rank. Ranks wrap round: a top of 28 (suit 2, rank 2) gives 26, 27, 28 from rank 0,
// but 37, 38, 26, 27, 28 from rank 11. An invalid top gives an empty list.
std::vector<int> cartes_de_fondation(int sommet, int premier)
{
    std::vector<int> l;
    if (sommet < 0 || sommet > 51) return l;
    const int couleur = sommet / 13;
    for (int r = premier;; r = (r + 1) % 13) {
        l.push_back(couleur * 13 + r);
        // The top's rank is tested after adding the card, so a foundation holding just its first
        // card gives one entry; the size limit ends the list at a full suit.
        if (r == sommet % 13 || l.size() >= 13) break;
    }
    return l;
}

// Rebuilds each foundation from its top card alone, then wants all its cards shown on marker 2 + f
// in state 3, stacked in rank order. Only the top becomes free. Returns the number of cards
// placed, to which empty and invalid foundations add nothing.
int verifier_fondations(const Table& t, Constats& c, Lieux& lieux, Libres& libres)
{
    int rangees = 0;
    for (int f = 0; f < 4; ++f) {
        const Marqueur& m = t.libre[2 + f];
        const int sommet = t.rangement[f];
        // 52 is one past the last card and stands for an empty foundation, so it must be let
        // through before the range test.
        if (sommet == 52) continue;
        if (sommet < 0 || sommet > 51) {
            c.fautes.push_back("fondation: la fondation " + std::to_string(f) + " a pour dessus " +
                               std::to_string(sommet));
            continue;
        }
        const std::vector<int> cartes = cartes_de_fondation(sommet);
        for (int carte : cartes) {
            lieux.placer(carte, {"fondation", f});
            exiger_montree(t, c, carte, m.left, m.top, 3, Ou("de la fondation", f));
            ++rangees;
        }
        exiger_empilees(t, c, cartes, Ou("de la fondation", f));
        libres[sommet] = true;
    }
    return rangees;
}

// Checks the card turned on the stock, held in memo_coup[10] with 52 for none. It must lie a
// quarter of a card to the right of the back, in the state the caller gives, and in front of the
// back while that is shown. It is recorded as placed and free.
void verifier_tournee(const Table& t, Constats& c, Lieux& lieux, Libres& libres, int etat)
{
    const Image& dos = t.dos[0];
    const int tournee = t.memo_coup[10];
    if (tournee != 52) {
        if (tournee < 0 || tournee > 51) {
            c.fautes.push_back("pioche: la carte tournée vaut " + std::to_string(tournee));
        } else {
            lieux.placer(tournee, {"tournée"});
            exiger_montree(t, c, tournee, dos.left + t.largeur_carte / 4, dos.top, etat, "tournée sur la pioche");
            libres[tournee] = true;
            if (dos.visible)
                EXIGER(c, t.carte[tournee].ordre > dos.ordre, "ordre: la carte tournée passe sous la pioche");
        }
    }
    // The state of the back follows the turned card: 1 when there is none, 0 beneath one. Once the
    // back is hidden, its state is not looked at.
    if (dos.visible)
        EXIGER(c, dos.etat_carte == (tournee == 52 ? 1 : 0),
               "pioche: le dos de la pioche a l'état " + std::to_string(dos.etat_carte) +
                   (tournee == 52 ? " sans carte tournée" : " sous la carte tournée"));
}

// Closes the check of a game with a waste, and must come after the other piles have filled lieux,
// libres and rangees. The order inside matters too: the waste is placed before lost cards are
// sought, and its top card is freed before the selection is tested. The score must equal rangees,
// the count the caller made.
void verifier_fin_avec_talon(const Table& t, Constats& c, Lieux& lieux, Libres& libres, int rangees,
                             const char* ou)
{
    verifier_talon(t, c, lieux, t.libre[1].left, t.libre[1].top);
    if (t.nb_retournees > 0) libres[t.retournees[t.nb_retournees - 1]] = true;
    lieux.verifier(c);
    verifier_choisie(t, c, libres);
    EXIGER(c, t.compte_points == rangees,
           "points: " + std::to_string(t.compte_points) + " points pour " + std::to_string(rangees) + " " + ou);
}

// Any number outside 1 to 8, including 0 for no game in play, gives a null pointer, so test the
// result before calling it.
VerifierModele modele_jeu(int k)
{
    switch (k) {
    case 1: return verifier_pyramide;
    case 2: return verifier_golf;
    case 3: return verifier_solitaire;
    case 4: return verifier_champ;
    case 5: return verifier_quatre_coins;
    case 6: return verifier_calcul;
    case 7: return verifier_trois_tirages;
    case 8: return verifier_impossible;
    default: return nullptr;
    }
}

// Meant for the quiet moment between two events, when no animation or hint is under way. The
// game's own check comes last and runs only with a game in play. avant_toute_partie lifts just the
// rule that undo is barred without a game.
void verifier_table(const Table& t, Constats& c, bool avant_toute_partie)
{
    EXIGER(c, !t.timer1_actif, "timer: l'animation de la victoire tourne encore entre deux événements");
    for (int m = 0; m < nombre_menus; ++m)
        EXIGER(c, t.menu_actif[m], "menus: un des quatre menus est resté grisé");
    EXIGER(c, t.jeu_en_cours >= 0 && t.jeu_en_cours <= 8, "jeu: jeu_en_cours hors de 0 à 8");
    EXIGER(c, t.compte_points >= 0 && t.compte_points <= 52,
             "points: compte_points = " + std::to_string(t.compte_points));
    // The score shown is a separate text, so it is compared with the count: 17 points must read
    // "17/52".
    EXIGER(c, t.cadre_points.val_points == std::to_string(t.compte_points) + "/52",
             "points: val_points montre " + t.cadre_points.val_points + " pour " + std::to_string(t.compte_points));
    for (int p = 0; p < nombre_tas; ++p)
        EXIGER(c, t.tas[p].nombre >= 0 && t.tas[p].nombre <= capacite_tas,
                 "tas: le tas " + std::to_string(p) + " compte " + std::to_string(t.tas[p].nombre) + " cartes");
    EXIGER(c, t.nb_retournees >= 0 && t.nb_retournees <= 52, "talon: nb_retournees hors de 0 à 52");

    // The selection: nothing, or a card on the table.
    if (t.jeu_en_cours != 0)
        EXIGER(c, t.choisie == aucune_carte || (t.choisie >= 0 && t.choisie < 52 && t.carte[t.choisie].visible),
                 "choisie: la carte choisie " + std::to_string(t.choisie) + " n'est pas sur la table");
    // A slot marker is filled only during a hint's pause.
    for (int i = 0; i < nombre_libres; ++i)
        EXIGER(c, !t.libre[i].rempli, "libre: la place " + std::to_string(i) + " reste remplie après le conseil");
    // A highlight lies over a card that is shown.
    for (const auto& d : t.inverses)
        EXIGER(c, d.code >= 0 && d.code < 52 && t.carte[d.code].visible,
                 "inverse: la carte " + std::to_string(d.code) + " est dessinée inversée sans être montrée");
    // Between two events the only card drawn inverted is the selected one, whole and where it lies
    // (Golf's current card is no selection: nothing is left inverted there).
    if (t.jeu_en_cours != 0) {
        const bool selection = t.choisie_selection() && t.choisie >= 0 && t.choisie < 52;
        int surlignages = 0;
        for (const auto& d : t.inverses) {
            // A highlight is accepted only for the selected card, at the card's own place and full
            // size; a partial or displaced one falls through and is reported.
            if (selection && d.code == t.choisie && a_la_place(t.carte[d.code], d.x, d.y) &&
                d.w == t.largeur_carte && d.h == t.hauteur_carte) {
                ++surlignages;
                continue;
            }
            // Such a code was already reported by the loop over the highlights above.
            if (d.code < 0 || d.code > 51) continue;
            c.fautes.push_back("surlignage: la carte " + std::to_string(d.code) + " reste dessinée inversée à " +
                               position(d.x, d.y) + " (" + std::to_string(std::lround(d.w)) + " x " +
                               std::to_string(std::lround(d.h)) +
                               ") sans être la carte choisie, entière et à sa place");
        }
        // Zero would mean the selection is not highlighted, two that it is drawn inverted twice.
        if (selection)
            EXIGER(c, surlignages == 1, "surlignage: la carte choisie " + std::to_string(t.choisie) +
                                            " n'est pas dessinée inversée à sa place");
    }

    // Undo: never without a game in play, but as the menus start, before the first game.
    if (t.jeu_en_cours == 0 && !avant_toute_partie)
        EXIGER(c, !t.actif(Commande::annuler), "annuler: « Annuler » permis sans partie en cours");

    // The tournament: its total is the sum of the games entered, its menus follow it.
    const int somme = std::accumulate(t.scores_tournoi.begin(), t.scores_tournoi.end(), 0);
    if (t.tournoi_actif) {
        EXIGER(c, t.score_tournoi == somme, "tournoi: score_tournoi " + std::to_string(t.score_tournoi) +
                                               " pour une somme de " + std::to_string(somme));
        EXIGER(c, !t.actif(Commande::commencer) && t.actif(Commande::terminer) && t.actif(Commande::points),
                 "tournoi: les menus du tournoi ne suivent pas le tournoi en cours");
        // Checked both ways: the next game must be offered during games 1 to 7 and greyed
        // otherwise, that is during game 8, the last number, and when no game is in play.
        EXIGER(c, t.actif(Commande::suivante) == (t.jeu_en_cours >= 1 && t.jeu_en_cours <= 7),
               "tournoi: « Réussite suivante » " + std::string(t.actif(Commande::suivante) ? "permise" : "grisée") +
                   " pendant le jeu " + std::to_string(t.jeu_en_cours));
    } else {
        EXIGER(c, t.actif(Commande::commencer) && !t.actif(Commande::terminer) && !t.actif(Commande::suivante) &&
                     !t.actif(Commande::points),
                 "tournoi: les menus du tournoi restent ceux d'un tournoi fini");
    }

    if (t.jeu_en_cours != 0) {
        if (const VerifierModele v = modele_jeu(t.jeu_en_cours)) v(t, c);
    }
}

namespace {

// Values that would round to zero are printed as plain zero, so that a tiny negative one does not
// come out as "-0.00".
std::string texte_nombre(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
    return b;
}

// Two images that share more than a hundredth of a pixel each way (cards laid edge to edge, whose
// places are sums of fractions of a card, do not overlap by a rounding error).
bool chevauchent(const Image& a, const Image& b)
{
    constexpr double e = 0.01;
    return a.left + e < b.left + b.largeur && b.left + e < a.left + a.largeur && a.top + e < b.top + b.hauteur &&
           b.top + e < a.top + a.hauteur;
}

}  // namespace

Vue vue_de(const Table& t)
{
    Vue v;
    constexpr int images = 52 + nombre_dos;
    auto im = [&](int k) -> const Image& { return k < 52 ? t.carte[k] : t.dos[k - 52]; };
    auto centiemes = [](double d) { return std::lround(d * 100); };
    // Shown and not covered exactly by an image in front of it: what the player can see.
    std::array<bool, images> vues{};
    // An image with another exactly on top of it is left out, so a change the player could not
    // see, such as a buried card being hidden, makes no difference. With equal ordre neither
    // covers the other.
    for (int k = 0; k < images; ++k) {
        const Image& x = im(k);
        bool vu = x.visible;
        for (int j = 0; vu && j < images; ++j) {
            const Image& y = im(j);
            if (j != k && y.visible && y.ordre > x.ordre && a_la_place(y, x.left, x.top)) vu = false;
        }
        vues[k] = vu;
        if (vu) v.elements[k] = {true, centiemes(x.left), centiemes(x.top), x.etat_carte};
    }
    for (int i = 0; i < nombre_libres; ++i) {
        const Marqueur& m = t.libre[i];
        // The filled flag of a slot takes the place of the state a card or back would have.
        if (m.visible) v.elements[images + i] = {true, centiemes(m.left), centiemes(m.top), m.rempli ? 1 : 0};
    }
    if (t.cadre_points.visible) v.textes.push_back("cadre " + t.cadre_points.titre);
    v.textes.push_back("points " + t.cadre_points.val_points);
    for (const BoutonTable* b : {&t.choisirb, &t.melangerb})
        if (b->visible) v.textes.push_back("bouton " + b->libelle + (b->actif ? " actif" : " grisé"));
    v.textes.push_back("etat " + t.etat);

    // Tries each pair of images once and records, for those seen and overlapping, the one in front
    // first. This catches a change of drawing order that leaves every place and state the same.
    for (int a = 0; a < images; ++a)
        for (int b = a + 1; b < images; ++b) {
            if (!vues[a] || !vues[b] || !chevauchent(im(a), im(b))) continue;
            if (im(a).ordre > im(b).ordre)
                v.dessus.push_back({a, b});
            else
                v.dessus.push_back({b, a});
        }
    std::sort(v.dessus.begin(), v.dessus.end());
    return v;
}

namespace {

std::string nom_element(int k)
{
    if (k < 52) return "carte " + std::to_string(k);
    if (k < 52 + nombre_dos) return "dos " + std::to_string(k - 52);
    return "libre " + std::to_string(k - 52 - nombre_dos);
}

// Turns the stored hundredths back into pixels, 1250 reading "12.50"; an element not seen has no
// place worth printing.
std::string texte_element(int k, const Vue::Element& e)
{
    if (!e.vu) return nom_element(k) + " absente";
    return nom_element(k) + " " + texte_nombre(e.x / 100.0) + " " + texte_nombre(e.y / 100.0) + " etat " +
           std::to_string(e.etat);
}

}  // namespace

// Returns the first difference found, or an empty text when the pictures match. Elements come
// first, compared index by index, then the texts, then which image covers which.
std::string difference(const Vue& avant, const Vue& apres)
{
    for (std::size_t k = 0; k < avant.elements.size(); ++k)
        if (!(avant.elements[k] == apres.elements[k]))
            return "avant le coup « " + texte_element(static_cast<int>(k), avant.elements[k]) +
                   " », après l'annulation « " + texte_element(static_cast<int>(k), apres.elements[k]) + " »";
    // Texts and coverings are searched in both directions, since one pass would miss what appeared
    // and the other what went missing. Their order in the lists does not matter.
    for (const auto& e : avant.textes)
        if (std::find(apres.textes.begin(), apres.textes.end(), e) == apres.textes.end())
            return "avant le coup « " + e + " », plus après l'annulation";
    for (const auto& e : apres.textes)
        if (std::find(avant.textes.begin(), avant.textes.end(), e) == avant.textes.end())
            return "après l'annulation « " + e + " », pas avant le coup";
    for (const auto& d : avant.dessus)
        if (std::find(apres.dessus.begin(), apres.dessus.end(), d) == apres.dessus.end())
            return nom_element(d.first) + " couvrait " + nom_element(d.second) +
                   " avant le coup, plus après l'annulation";
    for (const auto& d : apres.dessus)
        if (std::find(avant.dessus.begin(), avant.dessus.end(), d) == avant.dessus.end())
            return nom_element(d.first) + " couvre " + nom_element(d.second) + " après l'annulation, pas avant le coup";
    return "";
}
