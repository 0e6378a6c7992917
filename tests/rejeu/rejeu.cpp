// SPDX-License-Identifier: GPL-3.0-or-later
#include "rejeu.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "ajouts/ajouts.h"
#include "ajouts/plateforme_observee.h"
#include "ajouts/taille_cartes.h"
#include "core/table.h"
#include "fake_plateforme.h"
#include "settings/dosf.h"
#include "settings/reglages.h"

#include "plateformes_rejeu.h"
#include "script.h"

namespace {

using namespace script;
using namespace rejeu_interne;

// Plays a script of table commands on scripted platforms and writes what happens as a text trace.
// Each line is parsed into a Ligne, then echoed and carried out by Rejeu, which owns the
// platforms, the table, the added commands and a temporary settings directory. Lines whose word
// comes before Mot::menu only store settings or queue answers; the first one from Mot::menu on
// creates the table, so the order of that enumeration matters. rejouer parses the whole script
// before playing it, while MoteurRejeu parses and plays one line per call. Both stop once the
// table or the welcome dialog has been quit.
const char* nom_commande(Commande c) { return description(c).nom; }

// ---------------------------------------------------------------- playing

class Rejeu {
public:
    // The table is built on observee, which wraps plateforme, so the platform can only be given
    // its pointer back to the table here, once all three exist.
    explicit Rejeu(std::ostream& o) : sortie{o}, plateforme(sortie), observee(plateforme), table(observee)
    {
        plateforme.table = &table;
        plateforme.exiger_reponses = true;
    }
    // An empty repertoire means that no directory was made. The error_code overload keeps a failed
    // removal from throwing out of a destructor.
    ~Rejeu()
    {
        if (!repertoire.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(repertoire, ec);
        }
    }

    bool demarre = false;
    void echo(const std::string& texte) { sortie.ligne("> " + texte); }
    // Two ways to end: a quit of the table, or the welcome dialog left without a name, which
    // happens inside demarrer. Callers test this after starting as well as after each line.
    bool fini() const { return plateforme.quitte || plateforme.bienvenue_quittee; }
    const Table& table_() const { return table; }
    const PlateformeRejeu& plateforme_() const { return plateforme; }
    // Drops only what the platform recorded of past dialogs, pauses and help calls. The queued
    // answers stay, so a long run can call this between lines without changing what is played
    // next.
    void oublier_historique()
    {
        plateforme.messages.clear();
        plateforme.boites.clear();
        plateforme.feuilles.clear();
        plateforme.bienvenues.clear();
        plateforme.pauses.clear();
        plateforme.aides.clear();
    }

    // The window is created (settings read, check marks set) and activated for the first time
    // (the welcome), in a fresh settings directory of its own.
    // The settings' directory, made before anything is played: TMPDIR's (else /tmp's)
    // solvane-rejeu-XXXXXX. std::runtime_error when it cannot be made.
    void preparer()
    {
        // rejouer calls this ahead of demarrer, which calls it again: the second call must keep
        // the directory already made.
        if (!repertoire.empty()) return;
        const char* tmpdir = std::getenv("TMPDIR");
        // A TMPDIR that is set but empty counts as absent.
        const std::string dossier = tmpdir && *tmpdir ? tmpdir : "/tmp";
        std::string modele = dossier + "/solvane-rejeu-XXXXXX";
        // mkdtemp replaces the six X in place, hence the writable string. repertoire is assigned
        // only after success, so the destructor never removes a directory that was not made.
        if (!::mkdtemp(modele.data()))
            throw std::runtime_error("cannot make a temporary directory for the settings in " + citer(dossier, std::string::npos) +
                                     (tmpdir && *tmpdir ? " (TMPDIR)" : "") + ": " + std::strerror(errno));
        repertoire = modele;
    }

    void demarrer()
    {
        demarre = true;
        preparer();
        const std::string configuration = repertoire + "/config";
        // Without a `nom` or a switch line before the start, no settings are written and
        // creer_tapis runs on the empty directory. This has to come before creer_tapis, which is
        // given the same path.
        if (reglages_donnes) FichierReglages(repertoire, configuration).ecrire_reglages(reglages);
        plateforme.fichiers.insert(repertoire + "/Solvane.hlp");
        // The platform throws Erreur when the welcome opens on an empty queue. A script without a
        // welcome line therefore gets one answer: the stored name, or "Anne" when that name is
        // blank.
        if (plateforme.reponses_bienvenue.empty()) {
            const std::string stocke = sans_blancs(reglages.joueur);
            plateforme.reponses_bienvenue.push_back(stocke.empty() ? "Anne" : stocke);
        }
        table.largeur_tapis = largeur_tapis;
        table.hauteur_tapis = hauteur_tapis;
        // Written before the table is created, so that whatever creation and the welcome print
        // comes after it in the trace.
        sortie.ligne("start");
        creer_tapis(table, repertoire, configuration);
        creer_ajouts(ajouts, configuration, repertoire + "/donnees");
        // "Puis-je encore gagner ?" ends on its budget of positions alone: the same answer on any
        // machine, however busy.
        ajouts.encore.secondes = 1e9;
        // Taken after creer_ajouts and before any line is played: vider prints an added item's
        // check mark only where it differs from this one.
        for (const auto& d : descriptions_ajouts()) coche_depart[static_cast<int>(d.ajout)] = ajouts.coche(d.ajout);
        activer_tapis(table);
        // Beeps are counted and written with the next trace line. Those after the last line of the
        // start would be lost if the replay ended here.
        sortie.vider_bips();
    }

    // Carries out one parsed line. An Erreur thrown by the switch skips the steps after it, and
    // the callers report it with the line's number.
    void jouer(const Ligne& l)
    {
        switch (l.mot) {
        case Mot::tapis:
            // Only demarrer copies these sizes to the table.
            largeur_tapis = l.reels[0];
            hauteur_tapis = l.reels[1];
            break;
        case Mot::taille: ajouts.taille_seance = l.taille; break;
        case Mot::nom:
            reglages.joueur = champ_enregistrable(*l.nom);
            reglages_donnes = true;
            break;
        case Mot::welcome: plateforme.reponses_bienvenue.push_back(l.nom); break;
        case Mot::interrupteur:
            // Before the start the switch goes into the settings to be written, -1 for on and 0
            // for off. Afterwards the table's own command is run, and only when its mark differs
            // from the one wanted: a line asking for the present state does nothing.
            if (l.avant_depart) {
                std::int16_t& champ = l.commande == Commande::sons      ? reglages.sons
                                      : l.commande == Commande::erreurs ? reglages.erreurs
                                                                         : reglages.detection;
                champ = l.allume ? -1 : 0;
                reglages_donnes = true;
            } else if (table.coche(l.commande) != l.allume) {
                executer(table, l.commande);
            }
            break;
        case Mot::deck: {
            // Precondition: l.codes holds at most 52 codes, the room in jeu.
            std::array<int, 52> jeu{};
            std::copy(l.codes.begin(), l.codes.end(), jeu.begin());
            plateforme.donner_jeu(jeu);
            break;
        }
        case Mot::draws:
            for (double r : l.reels) plateforme.tirages.push_back(r);
            break;
        case Mot::seed: plateforme.numeros.reensemencer(l.graine); break;
        case Mot::number:
            // A line without a number queues an empty optional, which the number dialog takes as a
            // cancel and traces as "annuler".
            plateforme_ajouts.reponses_numero.push_back(l.nombre_donne ? std::optional<std::uint32_t>(*l.nombre_donne) : std::nullopt);
            break;
        case Mot::answer:
            for (bool r : l.reponses) plateforme.reponses.push_back(r);
            break;
        case Mot::pick:
        // Both kinds share one queue, so their order in the script must be the order in which the
        // dialogs open: a picker that finds a chooser answer first, or the reverse, stops the
        // replay.
        case Mot::chooser: plateforme.reponses_dosf.push_back(l.dosf); break;
        case Mot::menu:
            avant_commande(ajouts, l.commande);
            executer(table, l.commande);
            apres_commande(ajouts);
            break;
        case Mot::ajout:
            // Relies on the numbered deals' items standing first in Ajout, up to encore. Once set,
            // the flag stays set for the rest of the replay.
            ajouts_joues = ajouts_joues || l.ajout <= Ajout::encore;
            executer_ajout(ajouts, l.ajout);
            break;
        case Mot::numero:
            ajouts_joues = true;
            // Precondition: a `numero` line carries its number, as the optional is read without a
            // test.
            jouer_donne_numero(ajouts, static_cast<std::uint32_t>(*l.nombre_donne));
            break;
        case Mot::press: appuyer(l); break;
        case Mot::dblclick: {
            // On the bare table the script gives the point; on a card or a back, point_sur looks
            // for one that the mouse could reach.
            const auto p = l.cible.genre == Genre::table ? std::make_pair(l.reels[0], l.reels[1]) : point_sur(l.cible);
            double_cliquer(table, p.first, p.second);
            break;
        }
        case Mot::repaint: table.repeinte_exterieure(); break;
        case Mot::dump: vider(); break;
        }
        // Before the start there is nothing to bring up to date. Afterwards each line that acts on
        // the table, from Mot::menu on, closes an event for the added commands; a dump or a queued
        // answer only synchronises them.
        if (demarre) {
            if (l.mot >= Mot::menu && l.mot != Mot::dump)
                fin_evenement_ajouts(ajouts);
            else
                synchroniser_ajouts(ajouts);
            // fini stays true once reached, so quitte_vu keeps the added commands from being
            // closed twice.
            if (fini() && !quitte_vu) {
                quitte_vu = true;
                quitter_ajouts(ajouts);
            }
        }
        sortie.vider_bips();
    }

private:
    // The declaration order is the construction order and must be kept: plateforme refers to
    // sortie, observee to plateforme, table to observee, and ajouts to table and
    // plateforme_ajouts. Destruction runs in reverse, so each goes before what it refers to.
    Sortie sortie;
    PlateformeRejeu plateforme;
    PlateformeObservee observee;
    Table table;
    // Shares the generator held by plateforme, so that a `seed` line and a deal asked for by
    // number act on the same sequence.
    PlateformeAjoutsRejeu plateforme_ajouts{sortie, plateforme.numeros};
    bool quitte_vu = false;
    Ajouts ajouts{table, plateforme_ajouts};
    // The dump shows the numbered deals' items and the deal's number once the script has played
    // one of them, so that scripts that play none keep their traces.
    bool ajouts_joues = false;
    std::array<bool, nombre_ajouts> coche_depart{};   // the added items' check marks once created
    std::string repertoire;
    Reglages reglages = reglages_par_defaut();
    bool reglages_donnes = false;
    double largeur_tapis = 575, hauteur_tapis = 440;

    // Any kind other than carte is looked up among the backs: call it for carte and dos only.
    const Image& image(Cible c) const { return c.genre == Genre::carte ? table.carte[c.index] : table.dos[c.index]; }

    static std::string nom_cible(Cible c)
    {
        return std::string(c.genre == Genre::carte ? "carte " : "dos ") + std::to_string(c.index);
    }

    // A point where the image is the top-most element, as the mouse would find it.
    std::pair<double, double> point_sur(Cible c) const
    {
        const Image& im = image(c);
        if (!im.visible) throw Erreur(nom_cible(c) + " is not shown");
        // Rounded up so that a partial last row or column is tried too: a width of 71.2 gives 72
        // columns, with centres from 0.5 to 71.5, and im.contient drops those outside the image.
        const int lignes = static_cast<int>(std::ceil(im.hauteur)), colonnes = static_cast<int>(std::ceil(im.largeur));
        for (int j = 0; j < lignes; ++j)
            for (int i = 0; i < colonnes; ++i) {
                const double x = im.left + i + 0.5, y = im.top + j + 0.5;
                if (!im.contient(x, y)) continue;
                // The table itself says what lies at the point. Points hidden by another element
                // name that element and are passed over, so the result is the first free point,
                // row by row from the top left.
                const Cible k = table.cible_en(x, y);
                if (k.genre == c.genre && k.index == c.index) return {x, y};
            }
        throw Erreur(nom_cible(c) + " is covered everywhere: no press can reach it");
    }

    void appuyer(const Ligne& l)
    {
        switch (l.cible.genre) {
        case Genre::carte:
        case Genre::dos: {
            const auto p = point_sur(l.cible);
            appuyer_sur(table, l.cible, l.bouton, p.first, p.second);
            break;
        }
        // The `::` is needed: inside the class, the member appuyer hides the table's function of
        // the same name.
        case Genre::table: ::appuyer(table, l.reels[0], l.reels[1], l.bouton); break;
        case Genre::cadre:
        case Genre::val_points:
        case Genre::label1:
            if (!table.cadre_points.visible) throw Erreur("the points frame is not shown");
            // The frame and its two labels are shown together, so one visibility test and one
            // point serve all three.
            appuyer_sur(table, l.cible, l.bouton, table.cadre_points.left, table.cadre_points.top);
            break;
        case Genre::choisirb:
        case Genre::melangerb: {
            const BoutonTable& b = l.cible.genre == Genre::choisirb ? table.choisirb : table.melangerb;
            if (!b.visible)
                throw Erreur(std::string(l.cible.genre == Genre::choisirb ? "choisirb" : "melangerb") + " is not shown");
            appuyer_sur(table, l.cible, l.bouton, b.left, b.top);
            break;
        }
        case Genre::libre: break;
        }
    }

    // Writes the table's state straight to the stream. Menus and menu items appear only where they
    // differ from their starting state, so an untouched menu adds nothing to the trace.
    void vider()
    {
        auto& o = sortie.o;
        o << "jeu_en_cours " << table.jeu_en_cours << '\n';
        o << "jeu";
        for (int c : table.jeu) o << ' ' << c;
        o << '\n';
        if (ajouts_joues && ajouts.donnes.numerotee) o << "donne " << ajouts.donnes.numero << '\n';
        o << "tournoi " << (table.tournoi_actif ? 1 : 0) << " score_tournoi " << table.score_tournoi
          << " scores_tournoi";
        for (int s : table.scores_tournoi) o << ' ' << s;
        o << '\n';
        o << "compte_points " << table.compte_points << '\n';
        o << "choisie " << table.choisie << '\n';
        o << "val_points " << table.cadre_points.val_points << '\n';
        o << "etat " << citer(table.etat, std::string::npos) << '\n';
        o << "design_dos " << table.design_dos << '\n';
        static const char* const menus[nombre_menus] = {"reussites", "options", "fenetre", "aide"};
        for (int m = 0; m < nombre_menus; ++m)
            if (!table.menu_actif[m]) o << "menus " << menus[m] << " disabled\n";
        const Reglages defaut = reglages_par_defaut();
        for (const auto& d : descriptions_commandes()) {
            // Hides the member of the same name within this loop. It is the mark under default
            // settings: only the three switches can start checked. A switch that is on by default
            // and now off gives " unchecked", even when the script's own settings turned it off.
            bool coche_depart = false;
            if (d.commande == Commande::sons) coche_depart = interrupteur_actif(defaut.sons);
            if (d.commande == Commande::erreurs) coche_depart = interrupteur_actif(defaut.erreurs);
            if (d.commande == Commande::detection) coche_depart = interrupteur_actif(defaut.detection);
            std::string l;
            if (table.actif(d.commande) != d.actif_au_depart) l += table.actif(d.commande) ? " enabled" : " disabled";
            if (table.coche(d.commande) != coche_depart) l += table.coche(d.commande) ? " checked" : " unchecked";
            if (!l.empty()) o << "menu " << nom_commande(d.commande) << l << '\n';
        }
        // A newly constructed Ajouts on the same table serves as the reference for which items are
        // enabled; their check marks are compared with coche_depart instead.
        const Ajouts depart(table, plateforme_ajouts);
        for (const auto& d : descriptions_ajouts()) {
            if (d.ajout <= Ajout::encore && !ajouts_joues) continue;   // rejouer numero gagnables encore
            std::string l;
            if (ajouts.actif(d.ajout) != depart.actif(d.ajout)) l += ajouts.actif(d.ajout) ? " enabled" : " disabled";
            if (ajouts.coche(d.ajout) != coche_depart[static_cast<int>(d.ajout)]) l += ajouts.coche(d.ajout) ? " checked" : " unchecked";
            if (!l.empty()) o << "menu " << d.nom << l << '\n';
        }
        // Lines come out in the order the table lists its elements, so a change of that order
        // shows in the trace.
        for (const Cible& c : table.elements_visibles()) {
            switch (c.genre) {
            case Genre::carte:
            case Genre::dos: {
                const Image& im = image(c);
                o << nom_cible(c) << ' ' << nombre(im.left) << ' ' << nombre(im.top) << " etat " << im.etat_carte
                  << '\n';
                break;
            }
            case Genre::libre: {
                const Marqueur& m = table.libre[c.index];
                o << "libre " << c.index << ' ' << nombre(m.left) << ' ' << nombre(m.top) << (m.rempli ? " rempli" : "")
                  << '\n';
                break;
            }
            case Genre::cadre:
                o << "cadre " << nombre(table.cadre_points.left) << ' ' << nombre(table.cadre_points.top) << ' '
                  << table.cadre_points.titre << '\n';
                break;
            case Genre::choisirb:
            case Genre::melangerb: {
                const BoutonTable& b = c.genre == Genre::choisirb ? table.choisirb : table.melangerb;
                o << "bouton " << (c.genre == Genre::choisirb ? "choisirb " : "melangerb ") << nombre(b.left) << ' '
                  << nombre(b.top) << ' ' << b.libelle << (b.actif ? " enabled" : " disabled") << '\n';
                break;
            }
            default: break;
            }
        }
        for (const auto& d : table.inverses)
            o << "inverse carte " << d.code << ' ' << nombre(d.x) << ' ' << nombre(d.y) << ' ' << nombre(d.w) << ' '
              << nombre(d.h) << '\n';
    }
};

// A script comes from whoever sends a bug report: a line or a whole script past these is no
// script (a device that never ends, a binary file), and is refused before it fills the memory.
constexpr std::size_t longueur_ligne_maximale = 4096;
// 16 MiB: 16 shifted left by 20 bits is 16777216 bytes. The error message shifts back by 20 to
// print 16.
constexpr std::size_t taille_script_maximale = std::size_t{16} << 20;

// fin is returned only when the input ends before any byte is read; a last line without a newline
// is still a ligne.
enum class Morceau { ligne, trop_long, fin };

// The next line without its newline, cut at longueur_ligne_maximale bytes (trop_long: the rest of
// it is not read).
Morceau lire_morceau(std::istream& entree, std::string& ligne)
{
    ligne.clear();
    // Reading byte by byte from the buffer lets the length be checked as the line grows, where
    // std::getline would first store the whole line.
    std::streambuf* tampon = entree.rdbuf();
    bool lu = false;
    for (;;) {
        const int c = tampon->sbumpc();
        if (c == std::char_traits<char>::eof()) return lu ? Morceau::ligne : Morceau::fin;
        if (c == '\n') return Morceau::ligne;
        lu = true;
        // Tested after the newline: a line of exactly 4096 bytes is accepted, and the 4097th byte
        // makes it trop_long.
        if (ligne.size() == longueur_ligne_maximale) return Morceau::trop_long;
        ligne += static_cast<char>(c);
    }
}

}  // namespace

// Returns 0 when the script was played or ended by quitting, 1 when a line failed while playing, 2
// when the script was refused or the settings directory could not be made. Since parsing comes
// first, a refused script leaves the trace empty.
int rejouer(std::istream& entree, std::ostream& sortie, std::ostream& erreurs)
{
    std::vector<Ligne> lignes;
    {
        // One Lecture serves all the lines, so what the parser remembers carries over from one to
        // the next.
        Lecture lecture;
        std::string brute;
        int numero = 0;
        std::size_t taille = 0;
        for (;;) {
            const Morceau m = lire_morceau(entree, brute);
            if (m == Morceau::fin) break;
            // Counted before blank lines are skipped, so that errors give the line's place in the
            // script.
            ++numero;
            // The 1 stands for the newline, so even empty lines count towards the limit and an
            // endless run of them is stopped.
            taille += brute.size() + 1;
            try {
                if (m == Morceau::trop_long)
                    throw Erreur("longer than " + std::to_string(longueur_ligne_maximale) + " bytes");
                if (taille > taille_script_maximale)
                    throw Erreur("the script goes past " + std::to_string(taille_script_maximale >> 20) + " MiB");
                Ligne l = lire_ligne(brute, lecture);
                if (l.texte.empty()) continue;
                l.numero = numero;
                lignes.push_back(std::move(l));
            } catch (const Erreur& e) {
                erreurs << "solvane-rejeu: line " << numero << ": " << e.what() << '\n';
                return 2;
            }
        }
    }

    Rejeu rejeu(sortie);
    try {
        rejeu.preparer();
    } catch (const std::runtime_error& e) {
        erreurs << "solvane-rejeu: " << e.what() << '\n';
        return 2;
    }
    int numero = lignes.empty() ? 0 : lignes.back().numero;
    try {
        for (const Ligne& l : lignes) {
            numero = l.numero;
            // Started before the echo, so "start" and the welcome precede the line that caused
            // them. If the welcome is quit, that line is neither echoed nor played.
            if (!rejeu.demarre && l.mot >= Mot::menu) {
                rejeu.demarrer();
                if (rejeu.fini()) break;
            }
            rejeu.echo(l.texte);
            rejeu.jouer(l);
            if (rejeu.fini()) break;
        }
        // A script made only of settings and answers still creates the table, and so shows its
        // start in the trace.
        if (!rejeu.demarre) rejeu.demarrer();
    } catch (const Erreur& e) {
        // Flushed first so that, on a shared terminal, the error comes after the trace that led to
        // it.
        sortie.flush();
        erreurs << "solvane-rejeu: line " << numero << ": " << e.what() << '\n';
        return 1;
    }
    sortie.flush();
    return 0;
}

// ---------------------------------------------------------------- line by line

struct MoteurRejeu::Etat {
    explicit Etat(std::ostream& o) : rejeu(o) {}
    // Kept as long as the engine, because the lines arrive over separate calls.
    Lecture lecture;
    Rejeu rejeu;
    int numero = 0;
};

MoteurRejeu::MoteurRejeu(std::ostream& trace) : etat_(std::make_unique<Etat>(trace)) {}
// Defined here because the unique_ptr needs the complete Etat to destroy it.
MoteurRejeu::~MoteurRejeu() = default;

// Each call counts as a line, even a blank one or one after the end, which is ignored unread. A
// malformed line is found only on its turn, after the earlier ones were played; its Erreur becomes
// a std::runtime_error carrying the line number.
void MoteurRejeu::jouer(const std::string& brute)
{
    Etat& e = *etat_;
    ++e.numero;
    if (e.rejeu.fini()) return;
    try {
        const Ligne l = lire_ligne(brute, e.lecture);
        if (l.texte.empty()) return;
        if (!e.rejeu.demarre && l.mot >= Mot::menu) {
            e.rejeu.demarrer();
            if (e.rejeu.fini()) return;
        }
        e.rejeu.echo(l.texte);
        e.rejeu.jouer(l);
    } catch (const Erreur& err) {
        throw std::runtime_error("solvane-rejeu: line " + std::to_string(e.numero) + ": " + err.what());
    }
}

// Does what the end of rejouer does: a script that never reached a command still gets its table
// created.
void MoteurRejeu::finir()
{
    if (!etat_->rejeu.demarre) etat_->rejeu.demarrer();
}

bool MoteurRejeu::demarre() const { return etat_->rejeu.demarre; }
bool MoteurRejeu::fini() const { return etat_->rejeu.fini(); }
// The reference belongs to the engine and is valid only while it lives.
const Table& MoteurRejeu::table() const { return etat_->rejeu.table_(); }
const FakePlateforme& MoteurRejeu::plateforme() const { return etat_->rejeu.plateforme_(); }
// Counts the Oui/Non answers still queued; dialogues_en_attente counts those for the picker and
// the chooser.
std::size_t MoteurRejeu::reponses_en_attente() const { return etat_->rejeu.plateforme_().reponses.size(); }
std::size_t MoteurRejeu::dialogues_en_attente() const { return etat_->rejeu.plateforme_().reponses_dosf.size(); }
void MoteurRejeu::oublier_historique() { etat_->rejeu.oublier_historique(); }
// The state of the generator that `seed` sets and that hasard uses once the queued draws run out.
std::uint64_t MoteurRejeu::generateur() const { return etat_->rejeu.plateforme_().numeros.etat(); }
