// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/dosf.h"

#include <algorithm>

#include "core/table.h"

namespace {
// The designed places, in pixels: images in one row at the top, a step of one card plus a pixel,
// the two buttons under them.
constexpr double marge = 8;
constexpr double haut_images = 16;
constexpr double largeur_bouton = 65, hauteur_bouton = 24;
}  // namespace

// The mode is fixed here from `tas_choisi`, so callers set that before constructing. The chooser
// layout is always built first; the picker then overrides places, visibility and, if needed,
// width.
Dosf::Dosf(Table& t, EtalerTas etaler)
    : table(t), pioche(t.tas_choisi >= 0 && t.tas_choisi < nombre_tas), etaler_(etaler)
{
    const double W = t.largeur_carte, H = t.hauteur_carte;
    titre = "Dos des cartes";
    images.resize(images_dosf);
    for (int i = 0; i < images_dosf; ++i) {
        // Images past the sixth stay hidden at the last design's place. With cards 72 wide, images
        // 5 to 12 all get left = 8 + 5 * 73 = 373.
        images[i].left = marge + std::min(i, nombre_designs - 1) * (W + 1);
        images[i].top = haut_images;
        images[i].visible = i < nombre_designs;
        images[i].design = i < nombre_designs ? i : 5;
    }
    largeur = marge + (nombre_designs - 1) * (W + 1) + W + marge;
    hauteur = haut_images + H + 12 + hauteur_bouton + 12;

    if (!pioche) {
        bord_visible = true;
        // A stored choice of 6 or more has no image to frame, so the design in use stands in for
        // it.
        const int d = t.reglages.dos_choisi < nombre_designs ? t.reglages.dos_choisi : t.design_dos;
        choix_provisoire = d;
        bord = {images[d].left, images[d].top, W, H};
    } else {
        titre = "Piochez une carte";
        tas_ = t.tas_choisi;
        // The clamp keeps every read of `cellules` below within the pile's capacity.
        nombre_ = std::clamp(t.tas[tas_].nombre, 0, capacite_tas);
        if (nombre_ > images_dosf) images.resize(nombre_);   // a pile grown past 13 cards in play
        for (int i = 0; i < static_cast<int>(images.size()); ++i) {
            ImageDosf& im = images[i];
            if (i < nombre_) {
                im.carte = t.tas[tas_].cellules[i];
                // Each card covers all but the left third of the one before: with W = 72 the lefts
                // run 8, 32, 56.
                im.left = i == 0 ? marge : images[i - 1].left + W / 3;
                im.top = haut_images;
                im.visible = true;
            } else {
                im.visible = false;
            }
        }
        // The window only ever widens. With W = 72 the chooser width is 453: 15 cards need 424 and
        // change nothing, 18 need 496.
        if (nombre_ > 0) largeur = std::max(largeur, images[nombre_ - 1].left + W + marge);
    }
    bouton_ok = {largeur / 2 - 103.5, haut_images + H + 12, largeur_bouton, hauteur_bouton};
    bouton_annuler = {bouton_ok.x + 136, bouton_ok.y, largeur_bouton, hauteur_bouton};
}

int Dosf::image_en(double x, double y) const
{
    const double W = table.largeur_carte, H = table.hauteur_carte;
    // Searched from the last painted image back, so the card lying on top wins where several
    // overlap.
    for (int i = static_cast<int>(images.size()) - 1; i >= 0; --i) {
        const ImageDosf& im = images[i];
        if (im.visible && x >= im.left && x < im.left + W && y >= im.top && y < im.top + H) return i;
    }
    return -1;
}

int Dosf::carte_choisie() const { return table.choisie; }

// Sets the index, `choisie` and the inverted drawing together; `ok` needs the first two to agree
// on the same card.
void Dosf::marquer(int i)
{
    const double W = table.largeur_carte, H = table.hauteur_carte;
    index_choisi_ = i;
    table.choisie = images[i].carte;
    // The top card shows whole; the others only their left strip, the part not covered.
    inverse = Inverse{images[i].carte, {images[i].left, images[i].top, i == nombre_ - 1 ? W : W / 3, H}};
}

void Dosf::clic(int i)
{
    if (ferme || i < 0 || i >= static_cast<int>(images.size()) || !images[i].visible) return;
    if (!pioche) {
        if (i >= nombre_designs) return;
        // Only provisional: the settings are untouched until `ok`, so cancelling has nothing to
        // restore here.
        choix_provisoire = i;
        bord.x = images[i].left;
        bord.y = images[i].top;
        return;
    }
    const int x = images[i].carte;
    if (table.choisie == x) {   // the picked card again: nothing picked
        table.choisie = aucune_carte;
        index_choisi_ = -1;
        inverse.reset();
        return;
    }
    inverse.reset();   // another card was picked: drawn normally again
    marquer(i);
}

void Dosf::double_clic(int i)
{
    if (ferme || i < 0 || i >= static_cast<int>(images.size()) || !images[i].visible) return;
    // In the picker, a click on the card already picked would unpick it, and `ok` would then take
    // nothing.
    const bool deja = pioche ? table.choisie == images[i].carte : choix_provisoire == i;
    if (!deja) clic(i);
    ok();
}

void Dosf::ok()
{
    if (ferme) return;
    // Set before any work, so that a later click, `ok` or `annuler` does nothing, and
    // `piocher_carte` can tell that a button closed the dialog.
    ferme = true;
    Table& t = table;
    if (!pioche) {
        t.reglages.dos_choisi = static_cast<std::uint8_t>(choix_provisoire);
        t.design_dos = choix_provisoire;   // all 22 back images take its picture
        t.ecrire_reglages();
        return;
    }
    // With nothing picked the dialog still closes, leaving the pile as it was.
    if (t.choisie == aucune_carte || index_choisi_ < 0) return;
    Tas& p = t.tas[tas_];
    const int c = index_choisi_;
    // The position the card held in the pile, recorded before the cells shift.
    t.memo_coup[10] = c;
    // Closes the gap: with 5 cards and c = 2, cells 3 and 4 move to 2 and 3 and the count becomes
    // 4. Cell 4 keeps its old value, beyond the count.
    for (int j = c; j + 1 < nombre_; ++j) p.cellules[j] = p.cellules[j + 1];
    p.nombre = nombre_ - 1;
    if (p.nombre > 0 && etaler_) etaler_(t, tas_);
}

void Dosf::annuler()
{
    if (ferme) return;
    ferme = true;
    if (pioche) {
        table.choisie = aucune_carte;
        inverse.reset();
    }
}

void choisir_dos(Table& t)
{
    // This value lies outside the pile numbers, which is what makes the constructor open the
    // chooser.
    t.tas_choisi = aucune_carte;
    Dosf d(t);
    t.plateforme.dosf(d);
    t.reinverser_choisie();
}

void piocher_carte(Table& t, int tas, EtalerTas etaler)
{
    t.tas_choisi = tas;
    // Cleared before the dialog opens, so that an earlier selection can't pass for a pick.
    t.choisie = aucune_carte;
    Dosf d(t, etaler);
    t.plateforme.dosf(d);
    if (!d.ferme) d.annuler();   // closed without a button: nothing picked
}
