# hc_embed_text(OUT_CPP SYMBOL FILE): makes a .cpp defining
#   extern const char SYMBOL[]; extern const std::size_t SYMBOL_size;
# with FILE's bytes, NUL-terminated. Bytes are written as numbers so no
# content (quotes, raw-string delimiters) can break the generated source.
function(hc_embed_text out_cpp symbol file)
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out_cpp} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedRun.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedRun.cmake
    VERBATIM)
endfunction()
