# cmake -DPYTHON=<python3> -DMARKDOWN=<guide.md> -DOUTPUT=<guide.html> -P guide.cmake
# The teachers' guide as one web page, its pictures in images/ beside it.
execute_process(COMMAND ${PYTHON} -m markdown -x tables -x fenced_code ${MARKDOWN}
                OUTPUT_VARIABLE body COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUTPUT} "<!DOCTYPE html>\n<html lang=\"fr\">\n<head><meta charset=\"utf-8\">
<title>Guide de l'enseignant : Carvolin et Dates_Velmor</title>
<style>body{font-family:Arial,sans-serif;max-width:50em;margin:auto;padding:1em;line-height:1.4}
img{max-width:100%}code,pre{background:#f4f4f4}table{border-collapse:collapse}td,th{border:1px solid #999;padding:.2em .5em}</style>
</head>\n<body>\n${body}</body>\n</html>\n")
