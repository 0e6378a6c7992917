// SPDX-License-Identifier: GPL-3.0-or-later
#include "generateur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "constats.h"

namespace {

// Turns the table as it stands into the next lines of a replay script, drawing each choice from
// one seeded generator so that a seed and a table give the same step. A step first tops up the
// queued answers and decks, then takes the first source that applies: an undo that is due, presses
// left from a hint, a new game, the player's way, or a weighted random event. Memory between steps
// lives in a few members (the undo flag, the hint flag, the pending presses), so steps must be
// asked for in order, one per step played.
bool est_evenement_genere(const std::string& l)
{
    // Matches at position 0 only; the trailing spaces keep a longer first word from matching,
    // while "repaint" takes no argument and so has none.
    for (const char* m : {"menu ", "press ", "dblclick ", "repaint"})
        if (l.rfind(m, 0) == 0) return true;
    return false;
}

// Indexed by game number from 1 to 8. Entry 0 is only a filler, so callers check the range before
// indexing.
const char* const noms_jeux[9] = {"", "pyramide", "golf", "solitaire", "champ",
                                  "quatre_coins", "calcul", "trois_tirages", "impossible"};

// Two decimals keep the script lines short and their presses repeatable: 12.3456 is written
// "12.35".
std::string nombre(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

}  // namespace

// The state moves only by the fixed addition, modulo 2^64; the shifts and products scramble a copy
// of it. The unsigned overflow is intended.
std::uint64_t Hasard::suivant()
{
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// For n of 1 or less it returns 0 without drawing, which avoids a modulo by zero but still gives
// index 0: a caller picking from a list must check first that it isn't empty.
int Hasard::entier(int n) { return n <= 1 ? 0 : static_cast<int>(suivant() % static_cast<std::uint64_t>(n)); }
// Uses one draw whatever p is; p = 0 never succeeds and p = 1 always does, since reel() stays
// below 1.
bool Hasard::chance(double p) { return reel() < p; }
// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
// can't round up to 1.
double Hasard::reel() { return static_cast<double>(suivant() >> 11) * (1.0 / 9007199254740992.0); }

// The one-in-ten draw covers all eight games, the one under test included, so that one comes up
// with probability 0.9 + 0.1/8 = 0.9125.
std::string GenerateurEvenements::jeu_au_hasard()
{
    // Mostly the game under test; now and then another, to pass from one to the next.
    const int k = (jeu_ >= 1 && jeu_ <= 8 && !h_.chance(0.1)) ? jeu_ : 1 + h_.entier(8);
    return std::string("menu ") + noms_jeux[k];
}

// The style of play is the first draw from the seed, so adding a draw before it would change every
// run.
GenerateurEvenements::GenerateurEvenements(std::uint64_t graine, int jeu) : h_(graine), jeu_(jeu) { joueur_ = h_.chance(0.5); }

// Tests each visible card's middle against the elements listed after it. The result keeps the
// bottom-to-top order and holds card numbers, not positions in the list.
std::vector<int> cartes_dessus(const Table& t)
{
    // Bottom to top: a card is on top when nothing above it covers its middle.
    const std::vector<Cible> elements = t.elements_visibles();
    std::vector<int> l;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].genre != Genre::carte) continue;
        const Image& c = t.carte[elements[i].index];
        const double x = c.left + c.largeur / 2, y = c.top + c.hauteur / 2;
        bool couverte = false;
        for (std::size_t j = i + 1; j < elements.size() && !couverte; ++j) {
            const Cible& e = elements[j];
            // An element of a kind not named here gives nullptr and never counts as covering a
            // card.
            const Image* im = e.genre == Genre::carte ? &t.carte[e.index]
                              : e.genre == Genre::dos ? &t.dos[e.index]
                              : e.genre == Genre::cadre ? static_cast<const Image*>(&t.cadre_points)
                              : e.genre == Genre::choisirb ? static_cast<const Image*>(&t.choisirb)
                              : e.genre == Genre::melangerb ? static_cast<const Image*>(&t.melangerb)
                                                            : nullptr;
            couverte = im && im->contient(x, y);
        }
        if (!couverte) l.push_back(elements[i].index);
    }
    return l;
}

// The switches come before the game's menu line so that they are set when the first game starts. A
// game number outside 1 to 8 falls back to game 1.
std::vector<std::string> GenerateurEvenements::depart()
{
    std::vector<std::string> l;
    for (const char* s : {"sons", "erreurs", "detection"})
        l.push_back(std::string("switch ") + s + (h_.chance(0.7) ? " on" : " off"));
    // A quarter of the player's runs play a tournament, the game under test among the eight.
    if (joueur_ && h_.chance(0.25))
        l.push_back("menu commencer");
    else
        l.push_back(std::string("menu ") + noms_jeux[jeu_ >= 1 && jeu_ <= 8 ? jeu_ : 1]);
    return l;
}

std::string GenerateurEvenements::appui_table(const Table& t, double x, double y, const char* bouton)
{
    // Keeps the point on the table after printing with two decimals: on a table 800 wide, x = 805
    // becomes 799.99, not 800.00.
    x = std::clamp(x, 0.0, t.largeur_tapis - 0.01);
    y = std::clamp(y, 0.0, t.hauteur_tapis - 0.01);
    return std::string("press ") + bouton + " table " + nombre(x) + " " + nombre(y);
}

// The middle of an image, or of a slot marker: where the empty-slot test finds it.
std::string GenerateurEvenements::appui_centre(const Table& t, const Image& im)
{
    return appui_table(t, im.left + im.largeur / 2, im.top + im.hauteur / 2, "left");
}

// A point of the image, most often in its top strip (what a pile leaves of its covered cards).
std::string GenerateurEvenements::appui_sur_image(const Table& t, const Image& im, const char* bouton)
{
    // Stays two pixels inside each side: an image 70 wide is pressed from 2 up to 68 pixels from
    // its left edge.
    const double x = im.left + 2 + h_.reel() * (im.largeur - 4);
    // Six times in ten the press falls 2 to 14 pixels below the top edge, otherwise anywhere down
    // to two pixels from the bottom.
    const double y = im.top + 2 + (h_.chance(0.6) ? h_.reel() * 12 : h_.reel() * (im.hauteur - 4));
    return appui_table(t, x, y, bouton);
}

// Runs at the head of every step, before the event is known, so that a question or a new deal
// caused by the event finds its answer already queued.
void GenerateurEvenements::file_d_attente(const MoteurRejeu& m, Pas& pas)
{
    const FakePlateforme& p = m.plateforme();
    if (m.reponses_en_attente() < 2) {
        std::string l = "answer";
        for (int i = 0; i < 4; ++i) l += h_.chance(0.6) ? " oui" : " non";
        pas.lignes.push_back(l);
    }
    // Fewer than 52 draws left couldn't supply a whole deck, so another is queued.
    if (p.tirages.size() < 52) {
        std::vector<int> jeu(52);
        for (int i = 0; i < 52; ++i) jeu[i] = i;
        // A Fisher-Yates shuffle: card i is swapped with one from 0 to i, so the deck line still
        // names each card exactly once.
        for (int i = 51; i > 0; --i) std::swap(jeu[i], jeu[h_.entier(i + 1)]);
        std::string l = "deck";
        for (int c : jeu) l += " " + std::to_string(c);
        pas.lignes.push_back(l);
    }
}

// In the other games one request in five also uses the right button, so both ways of asking are
// played.
std::string GenerateurEvenements::demander_conseil(const Table& t)
{
    // Trois tirages and Impossible show theirs on the right button only.
    if (t.jeu_en_cours == 7 || t.jeu_en_cours == 8 || h_.chance(0.2))
        return appui_table(t, 1, t.hauteur_tapis - 2, "right");
    return "menu conseil";
}

// Tries the cases in order and stops at the first that fits. Moves that need a selection take two
// calls: the first selects the card, the next sees it selected and presses the target. When it
// returns false it has added no line, so the caller can go on to another choice.
bool GenerateurEvenements::sans_conseil(const MoteurRejeu& m, Pas& pas)
{
    const Table& t = m.table();
    const int k = t.jeu_en_cours;
    const bool selection = t.choisie != aucune_carte && t.choisie_selection();
    // A press on a card while another is selected would be a move: the selection goes first.
    auto presser = [&](int carte) {
        if (selection && t.choisie != carte) pas.lignes.push_back("repaint");
        pas.lignes.push_back(appui_centre(t, t.carte[carte]));
    };
    // Gives the top card of a pile, or -1 when the pile is empty; callers must test this before
    // indexing the cards.
    auto sommet = [&](int p) { return t.tas[p].nombre > 0 ? t.tas[p].cellules[t.tas[p].nombre - 1] : -1; };

    // The turned card of Quatre coins, Calcul and Impossible: onto the waste, or a waiting pile.
    const int tournee = t.memo_coup[10];
    // The range test comes before the array access because memo_coup[10] holds 52 when no card is
    // waiting.
    if ((k == 5 || k == 6 || k == 8) && tournee >= 0 && tournee < 52 && t.carte[tournee].visible) {
        if (t.choisie != tournee) {
            presser(tournee);
        } else if (k == 6) {
            // Any of the four waiting piles will do. An empty one is pressed on its marker, one
            // number further on: pile 2 uses marker 3.
            const int p = h_.entier(4);
            pas.lignes.push_back(sommet(p) >= 0 ? appui_centre(t, t.carte[sommet(p)])
                                                : appui_centre(t, t.libre[p + 1]));
        } else {
            pas.lignes.push_back(t.nb_retournees > 0 ? appui_centre(t, t.carte[t.retournees[t.nb_retournees - 1]])
                                                     : appui_centre(t, t.libre[1]));
        }
        return true;
    }
    // Pyramide's card lying turned on the stock: onto the waste (its top, or its empty slot).
    if (k == 1 && t.pioche >= 28 && t.pioche <= 51) {
        const int tiree = t.jeu[t.pioche];
        const Image& c = t.carte[tiree];
        // The position tells the turned card from one merely due next: it must lie a tenth of a
        // card right of and below the stock's back. Otherwise the stock itself is tried below.
        if (c.visible && a_la_place(c, t.dos[0].left + t.largeur_carte / 10, t.dos[0].top + t.hauteur_carte / 10)) {
            if (t.choisie != tiree)
                presser(tiree);
            else
                pas.lignes.push_back(t.nb_retournees > 0 ? appui_centre(t, t.carte[t.retournees[t.nb_retournees - 1]])
                                                         : appui_centre(t, t.libre[1]));
            return true;
        }
    }
    if (t.dos[0].visible && k != 7) {
        pas.lignes.push_back(appui_centre(t, t.dos[0]));
        return true;
    }
    // Solitaire and Champ: the waste back into the stock.
    if ((k == 3 || k == 4) && t.marques[k == 3 ? 24 : 36] != 100) {
        // Reached only with the stock's back hidden, since a visible back has already returned
        // above.
        pas.lignes.push_back(appui_centre(t, t.libre[0]));
        return true;
    }
    if (k != 7) return false;
    if (!t.melangerb.visible) {
        // A pick waits: played where it goes, or taken back.
        int piochee = -1;
        // The picked card is recognised by its place, exactly where the hidden button stands.
        for (int c = 0; c < 52; ++c)
            if (t.carte[c].visible && a_la_place(t.carte[c], t.melangerb.left, t.melangerb.top)) piochee = c;
        if (piochee < 0) return false;
        if (t.choisie != piochee) {
            presser(piochee);
            return true;
        }
        // Foundations are tried before piles. Card 5 goes on a foundation whose top is 4, or else
        // on a pile whose top is 6.
        int cible = -1;
        for (int s = 0; s < 4; ++s)
            if (t.rangement[s] + 1 == piochee) cible = t.rangement[s];
        for (int p = 0; p < 16 && cible < 0; ++p)
            if (sommet(p) == piochee + 1) cible = sommet(p);
        // With no target, or one time in ten when there is one, the selected card itself is
        // pressed.
        pas.lignes.push_back(appui_centre(t, t.carte[cible >= 0 && h_.chance(0.9) ? cible : piochee]));
        return true;
    }
    if (t.melangerb.actif) {
        pas.lignes.push_back("press left melangerb");
        return true;
    }
    // A pick already queued would answer this dialog in place of the new one, so the picker is
    // opened only when none is waiting.
    if (t.choisirb.actif && m.dialogues_en_attente() == 0) {
        std::vector<int> tas;
        for (int p = 0; p < 16; ++p)
            if (t.tas[p].nombre >= 2) tas.push_back(p);
        if (tas.empty()) return false;
        const int p = tas[h_.entier(static_cast<int>(tas.size()))];
        presser(sommet(p));
        // The answer must be queued before the press that opens the picker. The index stays within
        // the pile and below 13: a pile of 5 gives 0 to 4, a pile of 16 gives 0 to 12.
        pas.lignes.push_back("pick " + std::to_string(h_.entier(std::min(t.tas[p].nombre, 13))));
        pas.lignes.push_back("press left choisirb");
        return true;
    }
    return false;
}

// Each return but the undo's goes through finir, which queues a missing picker answer and records
// whether the next step must be an undo.
Pas GenerateurEvenements::suivant(const MoteurRejeu& m)
{
    const Table& t = m.table();
    const FakePlateforme& p = m.plateforme();
    Pas pas;
    file_d_attente(m, pas);

    auto finir = [&]() {
        // A press on the table that lands on "&Piocher..." opens the picker: its answer goes first.
        const bool dialogue_libre = m.dialogues_en_attente() == 0;
        bool pick = false;
        for (const auto& l : pas.lignes) pick = pick || l.rfind("pick ", 0) == 0;
        for (std::size_t i = 0; i < pas.lignes.size() && !pick; ++i) {
            double x = 0, y = 0;
            // Only left presses on the table are examined; the other lines don't parse and are
            // skipped.
            if (std::sscanf(pas.lignes[i].c_str(), "press left table %lf %lf", &x, &y) != 2) continue;
            // The target is looked up on the table as it is before the step, not as the step's
            // earlier lines will leave it.
            if (t.cible_en(x, y).genre == Genre::choisirb && t.choisirb.actif && dialogue_libre) {
                pas.lignes.insert(pas.lignes.begin() + static_cast<long>(i), "pick " + std::to_string(h_.entier(13)));
                break;
            }
        }
        // Carries the promise over to the next call, which must then send the undo and nothing
        // else but queued answers.
        annuler_ensuite_ = pas.annulation_prevue;
        return pas;
    };

    // Comes before every other choice, because the driver compares the table right after this
    // undo. It returns without finir, so an undo is never itself marked to be undone.
    if (annuler_ensuite_) {
        annuler_ensuite_ = false;
        conseil_demande_ = false;
        pas.lignes.push_back("menu annuler");
        return pas;
    }
    const bool conseil_vu = !p.pauses.empty();
    // Copied and cleared at once: the flag speaks only of the step just played.
    const bool demande = conseil_demande_;
    conseil_demande_ = false;
    // A hint just shown: most often its move is played.
    bool conseil_suivi = false;
    if (conseil_vu) {
        const PauseVue& v = p.pauses.back();
        conseil_.clear();
        // The key lists what the hint showed, in order: cards 12 and 25 with marker 3 give " c12
        // c25 l3".
        std::string cle;
        for (const auto& d : v.inverses) cle += " c" + std::to_string(d.code);
        for (int i : v.libres_remplis) cle += " l" + std::to_string(i);
        // Counted before the key is added, so it covers earlier showings only, among the last
        // eight kept.
        const long fois = std::count(conseils_vus_.begin(), conseils_vus_.end(), cle);
        // The same hint twice running flips the order, a third time flips it back, and a different
        // hint resets it. This must run before the push below, which would make back() the current
        // key.
        a_l_envers_ = !conseils_vus_.empty() && conseils_vus_.back() == cle && !a_l_envers_;
        conseils_vus_.push_back(cle);
        if (conseils_vus_.size() > 8) conseils_vus_.erase(conseils_vus_.begin());
        // A player who has already seen the hint three times lately follows it only one time in
        // five, which breaks endless exchanges.
        if (h_.chance(joueur_ ? (fois >= 3 ? 0.2 : 0.95) : 0.8)) {
            conseil_suivi = true;
            std::vector<std::string> cartes;
            // Presses at most ten pixels below the top of the card shown, or at its middle if it
            // is lower than twenty, so that a card partly covered in a pile is still hit.
            for (const auto& d : v.inverses)
                cartes.push_back(appui_table(t, d.x + d.w / 2, d.y + std::min(d.h / 2, 10.0), "left"));
            if (a_l_envers_) std::reverse(cartes.begin(), cartes.end());
            conseil_ = cartes;
            for (int i : v.libres_remplis)
                conseil_.push_back(appui_table(t, t.libre[i].left + t.libre[i].largeur / 2,
                                               t.libre[i].top + t.libre[i].hauteur / 2, "left"));
            // Stored backwards because the presses are taken with pop_back: card A, card B, then a
            // marker are kept as marker, B, A. The repaint added last therefore comes out first.
            std::reverse(conseil_.begin(), conseil_.end());
            // A card selected before the hint would take the move's first press.
            if (joueur_ && t.choisie != aucune_carte && t.choisie_selection()) conseil_.push_back("repaint");
        }
    }
    // One press per step. Only the last one, which completes the move, may be marked for undo.
    if (!conseil_.empty()) {
        pas.lignes.push_back(conseil_.back());
        conseil_.pop_back();
        pas.annulation_prevue = conseil_.empty() && h_.chance(joueur_ ? 0.08 : 0.15);
        return finir();
    }

    // With no game in play, three steps in ten still fall through to random events on the empty
    // table.
    if (t.jeu_en_cours == 0 && h_.chance(0.7)) {
        pas.lignes.push_back(jeu_au_hasard());
        return finir();
    }
    // About one step in eight of a player's run skips this block and is random.
    if (joueur_ && t.jeu_en_cours != 0 && !h_.chance(0.12)) {
        // Nothing shown, or a hint the player leaves: the stock, a redeal, the pick; in a
        // tournament, now and then, the next game.
        if (demande && (!conseil_vu || !conseil_suivi)) {
            if (sans_conseil(m, pas)) return finir();
            if (t.tournoi_actif && t.actif(Commande::suivante) && h_.chance(0.3)) {
                pas.lignes.push_back("menu suivante");
                return finir();
            }
        }
        // After a hint request that showed nothing, and with no other step found, asking again is
        // likely to be useless, so it is done only three times in ten.
        if (!demande || conseil_vu || h_.chance(0.3)) {
            if (h_.chance(0.9)) {
                pas.lignes.push_back(demander_conseil(t));
                conseil_demande_ = true;
            } else {
                // A free card double-clicked: to its foundation when it goes there.
                const std::vector<int> dessus = cartes_dessus(t);
                if (!dessus.empty()) {
                    const std::string appui =
                        appui_centre(t, t.carte[dessus[h_.entier(static_cast<int>(dessus.size()))]]);
                    pas.lignes.push_back(appui);
                    // Dropping "press left" keeps the rest, so "press left table 10.00 20.00"
                    // gives "dblclick table 10.00 20.00", the same point.
                    pas.lignes.push_back("dblclick" + appui.substr(std::string("press left").size()));
                }
            }
            // The step may hold only queued answers if no free card was found; then the last line
            // is no event and a random one is added below.
            if (!pas.lignes.empty() && est_evenement_genere(pas.lignes.back())) return finir();
        }
    }
    au_hasard(m, pas, joueur_ ? 0.05 : 0.25);
    return finir();
}

// Kinds that can't apply now get weight 0, which is what lets the cases below index their lists
// without checking for emptiness.
void GenerateurEvenements::au_hasard(const MoteurRejeu& m, Pas& pas, double rare)
{
    const Table& t = m.table();
    const bool dialogue_libre = m.dialogues_en_attente() == 0;
    std::vector<const Image*> cartes, dos;
    for (const auto& c : t.carte)
        if (c.visible) cartes.push_back(&c);
    for (const auto& d : t.dos)
        if (d.visible) dos.push_back(&d);
    const std::vector<int> dessus = cartes_dessus(t);
    // A card: one of those shown whole enough half the time, else any card shown.
    auto une_carte = [&]() -> const Image& {
        if (!dessus.empty() && h_.chance(0.5)) return t.carte[dessus[h_.entier(static_cast<int>(dessus.size()))]];
        return *cartes[h_.entier(static_cast<int>(cartes.size()))];
    };
    const bool boutons = t.choisirb.visible || t.melangerb.visible;

    enum Genre_ { carte, double_clic, un_dos, table, bouton, cadre, annuler, conseil, nouveau, repeindre, tournoi,
                  feuilles, options, chooser, autres };
    const std::pair<Genre_, double> poids[] = {
        {carte, cartes.empty() ? 0 : 0.46},   {double_clic, cartes.empty() ? 0 : 0.07},
        {un_dos, dos.empty() ? 0 : 0.10},     {table, 0.09},
        {bouton, boutons ? 0.04 : 0},         {cadre, t.cadre_points.visible ? 0.03 : 0},
        {annuler, 0.05},                      {conseil, 0.04},
        {nouveau, 0.03 * rare},               {repeindre, 0.02},
        {tournoi, 0.015 * rare},              {feuilles, 0.015},
        {options, 0.015},                     {chooser, 0.01},
        {autres, 0.015},
    };
    // The weights needn't add up to 1, since the draw is scaled by their sum.
    double total = 0;
    for (const auto& w : poids) total += w.second;
    double r = h_.reel() * total;
    // Stands if rounding carries the draw past the last weight.
    Genre_ genre = autres;
    // Walks the weights, subtracting as it goes: with cards shown, 0.50 passes 0.46, leaving 0.04,
    // which is under 0.07 and gives a double click. A weight of 0 is never chosen, as r isn't
    // negative.
    for (const auto& w : poids) {
        if (r < w.second) {
            genre = w.first;
            break;
        }
        r -= w.second;
    }

    switch (genre) {
    case carte:
        pas.lignes.push_back(
            appui_sur_image(t, une_carte(), h_.chance(0.93) ? "left" : (h_.chance(0.5) ? "right" : "middle")));
        pas.annulation_prevue = h_.chance(0.15);
        break;
    case double_clic: {
        // A real double click: the press, then the double click at the same point.
        const std::string appui = appui_sur_image(t, une_carte(), "left");
        pas.lignes.push_back(appui);
        pas.lignes.push_back("dblclick" + appui.substr(std::string("press left").size()));
        pas.annulation_prevue = h_.chance(0.15);
        break;
    }
    case un_dos: {
        const Image& d = *dos[h_.entier(static_cast<int>(dos.size()))];
        pas.lignes.push_back(appui_sur_image(t, d, h_.chance(0.85) ? "left" : (h_.chance(0.5) ? "right" : "middle")));
        pas.annulation_prevue = h_.chance(0.15);
        break;
    }
    case table: {
        // The bare table: on a slot marker, most often, or anywhere.
        const Marqueur& l = t.libre[h_.entier(nombre_libres)];
        // A hidden marker isn't pressed; the press then goes anywhere on the table.
        if (h_.chance(0.7) && l.visible)
            pas.lignes.push_back(appui_table(t, l.left + h_.reel() * l.largeur, l.top + h_.reel() * l.hauteur,
                                             h_.chance(0.9) ? "left" : "right"));
        else
            pas.lignes.push_back(appui_table(t, h_.reel() * t.largeur_tapis, h_.reel() * t.hauteur_tapis,
                                             h_.chance(0.7) ? "left" : "right"));
        pas.annulation_prevue = h_.chance(0.15);
        break;
    }
    case bouton: {
        // The weight above ensures that at least one button is visible; with both shown, either is
        // as likely.
        const bool choisir = t.choisirb.visible && (!t.melangerb.visible || h_.chance(0.5));
        if (choisir && t.choisirb.actif && dialogue_libre) {
            // Gives -1 to 13, and 13 is cut to 12 below, so the last index comes up twice as often
            // as the others.
            const int i = h_.entier(15) - 1;   // -1: nothing picked
            pas.lignes.push_back(i < 0 ? "pick none" : "pick " + std::to_string(std::min(i, 12)));
        }
        pas.lignes.push_back(choisir ? "press left choisirb" : "press left melangerb");
        pas.annulation_prevue = h_.chance(0.15);
        break;
    }
    case cadre: {
        static const char* const cibles[3] = {"cadre", "val_points", "label1"};
        pas.lignes.push_back(std::string("press ") + (h_.chance(0.8) ? "right " : "left ") + cibles[h_.entier(3)]);
        break;
    }
    case annuler: pas.lignes.push_back("menu annuler"); break;
    case conseil:
        pas.lignes.push_back(h_.chance(0.7) ? "menu conseil" : appui_table(t, 1, t.hauteur_tapis - 2, "right"));
        break;
    case nouveau: pas.lignes.push_back(jeu_au_hasard()); break;
    case repeindre: pas.lignes.push_back("repaint"); break;
    case tournoi: {
        static const char* const commandes[3] = {"menu commencer", "menu suivante", "menu terminer"};
        pas.lignes.push_back(commandes[h_.entier(3)]);
        break;
    }
    case feuilles: pas.lignes.push_back(h_.chance(0.5) ? "menu points" : "menu meilleurs"); break;
    case options: {
        static const char* const interrupteurs[3] = {"erreurs", "sons", "detection"};
        pas.lignes.push_back(std::string("menu ") + interrupteurs[h_.entier(3)]);
        break;
    }
    // The answer line must come before "menu dos", which opens the dialog; with another answer
    // still waiting, a repaint takes the step's place.
    case chooser:
        // The chooser opens only with its answer queued, never over a pick left waiting.
        if (dialogue_libre) {
            pas.lignes.push_back("chooser " + std::to_string(h_.entier(6)) + (h_.chance(0.7) ? " ok" : " annuler"));
            pas.lignes.push_back("menu dos");
        } else {
            pas.lignes.push_back("repaint");
        }
        break;
    case autres: {
        static const char* const commandes[5] = {"menu index", "menu regles", "menu rechercher", "menu reduire",
                                                 "menu retablir"};
        pas.lignes.push_back(commandes[h_.entier(5)]);
        break;
    }
    }
}
