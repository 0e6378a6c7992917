# SPDX-License-Identifier: GPL-3.0-or-later
# solvane-solveur given a wrong command line, or a file it cannot write: each case must fail (a
# non-zero exit) with its own message on the error output, and write nothing in place of a result.
#   cmake -DSOLVEUR=… -DDOSSIER=… -P mauvaises_entrees.cmake
file(REMOVE_RECURSE ${DOSSIER})
file(MAKE_DIRECTORY ${DOSSIER})
# Each case: the arguments (separated by |), then the message expected, as a regular expression.
# Nothing may be printed beside the error, but where the answer comes before the file that fails
# (a leading ~).
set(cas
    "solitaire|--graine|abc" "--graine wants a whole number"
    "solitaire|--graine|-1" "--graine wants a whole number"
    "solitaire|--graine|18446744073709551616" "--graine wants a whole number"
    "solitaire|--graine| 3" "--graine wants a whole number"
    "solitaire|--graine|3|--etats|1e20" "--etats wants a whole number"
    "solitaire|--graine|3|--etats|0" "--etats wants a whole number"
    "solitaire|--graine|3|--secondes|dix" "--secondes wants a number of seconds"
    "solitaire|--graine|3|--secondes|0" "--secondes wants a number of seconds"
    "solitaire|--graine|3|--secondes|inf" "--secondes wants a number of seconds"
    "solitaire|--graine|3|--seed|x" "--seed wants a whole number"
    "solitaire|--graine|3|--script|/nonexistent/dir/x" "cannot write /nonexistent/dir/x"
    "~solitaire|--graine|3|--script|/dev/full" "cannot write /dev/full"
    "--lot|golf|--graines|1-2|--scripts|${DOSSIER}/absent" "--scripts: no folder"
    "~--lot|golf|--graines|1-2|--sortie|/dev/full" "cannot write /dev/full"
    "--lot|golf|--graines|2-1" "--graines wants A-B"
    "--lot|golf|--graines|1-x" "--graines wants A-B"
    "--lot|golf" "--lot wants --graines"
    "--lot|belote|--graines|1-2" "unknown game belote after --lot"
    "belote|--graine|3" "unknown game belote"
    "9|--graine|3" "unknown game 9"
    "solitaire|golf|--graine|3" "one game only"
    "solitaire|--graine|3|--graine|4" "--graine given twice"
    "solitaire|--graine|3|--etats|5|--etats|6" "--etats given twice"
    "solitaire|--graine|3|--deck|0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51"
        "--deck and --graine both give the deck"
    "solitaire|--deck|0 1 2" "--deck wants 52 different codes"
    "solitaire" "which deck"
    "--graine|3" "which game"
    "solitaire|--graine|3|--graines|1-2" "--graines goes only with --lot"
    "--lot|golf|--graines|1-2|--graine|3" "--graine does not go with --lot"
    "--lot|golf|--graines|1-2|--script|${DOSSIER}/x" "--script does not go with --lot"
    "--lot|golf|solitaire|--graines|1-2" "--lot names its own games"
    "solitaire|--graine|3|--vite" "unknown option --vite"
    "solitaire|--graine" "--graine wants a value"
)
list(LENGTH cas n)
math(EXPR dernier "${n} - 1")
set(fautes 0)
foreach(i RANGE 0 ${dernier} 2)
    math(EXPR j "${i} + 1")
    list(GET cas ${i} arguments)
    list(GET cas ${j} attendu)
    set(reponse_permise FALSE)
    if(arguments MATCHES "^~")
        set(reponse_permise TRUE)
        string(SUBSTRING "${arguments}" 1 -1 arguments)
    endif()
    string(REPLACE "|" ";" liste "${arguments}")
    execute_process(COMMAND ${SOLVEUR} ${liste} RESULT_VARIABLE rc OUTPUT_VARIABLE sortie ERROR_VARIABLE erreur)
    if(rc EQUAL 0)
        message(SEND_ERROR "solvane-solveur ${arguments}: exit 0")
        math(EXPR fautes "${fautes} + 1")
    elseif(NOT erreur MATCHES "${attendu}")
        message(SEND_ERROR "solvane-solveur ${arguments}: « ${erreur} » lacks « ${attendu} »")
        math(EXPR fautes "${fautes} + 1")
    elseif(NOT reponse_permise AND NOT sortie STREQUAL "")
        message(SEND_ERROR "solvane-solveur ${arguments}: printed « ${sortie} » beside its error")
        math(EXPR fautes "${fautes} + 1")
    endif()
endforeach()
file(GLOB restes ${DOSSIER}/*)
if(restes)
    message(SEND_ERROR "files written: ${restes}")
endif()
