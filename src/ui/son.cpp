// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/son.h"

#include <QApplication>

#ifdef SOLVANE_CANBERRA
#include <canberra.h>
#endif

namespace {

#ifdef SOLVANE_CANBERRA
// The sound context, made at the first beep and kept for the run. nullptr once it has failed:
// from then on the bell rings instead.
ca_context* contexte_son()
{
    static bool essaye = false;
    static ca_context* contexte = nullptr;
    if (!essaye) {
        essaye = true;
        ca_context* c = nullptr;
        if (ca_context_create(&c) == CA_SUCCESS) {
            // The desktop's sound server only: without one the bell rings instead (and nothing
            // tries to open the sound card itself).
            ca_context_set_driver(c, "pulse");
            ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Solvane", CA_PROP_APPLICATION_ID,
                                    "solvane", nullptr);
            if (ca_context_open(c) == CA_SUCCESS)
                contexte = c;
            else
                ca_context_destroy(c);
        }
    }
    return contexte;
}

bool jouer(ca_context* c, const char* evenement)
{
    return ca_context_play(c, 0, CA_PROP_EVENT_ID, evenement, CA_PROP_EVENT_DESCRIPTION, "Solvane",
                           CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr) == CA_SUCCESS;
}
#endif

}  // namespace

void bip_systeme()
{
#ifdef SOLVANE_CANBERRA
    if (ca_context* c = contexte_son()) {
        if (jouer(c, "dialog-warning") || jouer(c, "bell")) return;
    }
#endif
    QApplication::beep();
}
