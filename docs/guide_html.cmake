# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DCMARK=<cmark-gfm> -DMARKDOWN=<guide.md> -DOUTPUT=<guide.html> -P guide_html.cmake
# The guide's Markdown as a page of its own: a browser shows it in French,
# titled by its first heading, its pictures beside it.
execute_process(COMMAND ${CMARK} --to html --smart --extension table --extension autolink ${MARKDOWN} OUTPUT_VARIABLE body COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${MARKDOWN} heading REGEX "^# " LIMIT_COUNT 1 ENCODING UTF-8)
string(REGEX REPLACE "^# " "" title "${heading}")
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"fr\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
body { max-width: 48em; margin: 2em auto; padding: 0 1em; font-family: sans-serif; line-height: 1.5; }
img { max-width: 100%; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; }
code, pre { background: #f3f3f3; }
</style>
</head>
<body>
${body}</body>
</html>
")
