# Turns a manual page kept as text (txt2man's layout) into a gzipped man(7) page:
#   cmake -DTXT2MAN=... -DSOURCE=x.1.txt -DOUTPUT=x.1.gz -DTITLE=X -DRELEASE="Ravelle 2.2.0"
#         -DDATE=2002-03-10 -P make_man_page.cmake
get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(roff ${folder}/${page})
execute_process(
    COMMAND ${TXT2MAN} -t ${TITLE} -s 1 -r ${RELEASE} -v "User Commands" -d ${DATE} ${SOURCE}
    OUTPUT_FILE ${roff}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "txt2man failed on ${SOURCE}")
endif()
# -n: no name or time stamp inside, so the same page gives the same bytes.
execute_process(COMMAND gzip -9nf ${roff} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${roff}")
endif()
