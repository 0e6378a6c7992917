# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every scenario of one folder with the fuzzer's checks after each event:
#   cmake -DFUZZ=solvane-fuzz -DDOSSIER=tests/scenarios/<game> -P verifier_scenarios.cmake
file(GLOB scenarios ${DOSSIER}/*.rejeu)
set(echecs "")
foreach(s ${scenarios})
    execute_process(COMMAND ${FUZZ} --verifier ${s} RESULT_VARIABLE r OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(NOT r EQUAL 0)
        string(APPEND echecs "${sortie}")
    endif()
endforeach()
if(echecs)
    message(FATAL_ERROR "${echecs}")
endif()
