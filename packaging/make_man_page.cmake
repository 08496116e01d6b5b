# Turns a manual page kept as text (txt2man's layout) into a gzipped man(7) page:
#   cmake -DTXT2MAN=... -DSOURCE=x.1.txt -DOUTPUT=x.1.gz -DTITLE=X -DRELEASE="Ravelle 2.2.0"
#         -DDATE=2002-03-10 -P make_man_page.cmake
get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(roff ${folder}/${page})
# txt2man takes a word with ")(" after its third character, such as "1026.22(a)(4)", for a cross
# reference and builds a regular expression from part of it that does not compile, which cuts the
# page short there. A zero-width "\&" between the parentheses keeps the citation as it reads.
file(READ ${SOURCE} text)
string(REPLACE ")(" ")\\&(" text "${text}")
set(source ${folder}/${page}.txt)
file(WRITE ${source} "${text}")
execute_process(
    COMMAND ${TXT2MAN} -t ${TITLE} -s 1 -r ${RELEASE} -v "User Commands" -d ${DATE} ${source}
    OUTPUT_FILE ${roff}
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
# txt2man's own exit status hides a failure of the awk program inside it: its messages tell.
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "txt2man failed on ${SOURCE}: ${errors}")
endif()
# -n: no name or time stamp inside, so the same page gives the same bytes.
execute_process(COMMAND gzip -9nf ${roff} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${roff}")
endif()
