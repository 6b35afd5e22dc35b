;; Reads the core's bytes back from the text that the page carries them in (the build's inline.mjs
;; writes it), as the browser's TextEncoder gives that text: UTF-8, each of its characters,
;; U+0000 to U+00FF, one byte or two. Each character is a byte XORed with the key, save the
;; escape, which stands before a character moved up by 0x40. In place, from the start of the
;; memory: no byte is written before it has been read.
(module
  (import "page" "memory" (memory 1))
  ;; The number of the core's bytes, from the `length` bytes of UTF-8.
  (func (export "read") (param $length i32) (param $key i32) (param $escape i32) (result i32)
    (local $in i32) (local $out i32) (local $character i32)
    (block $done
      (loop $next
        (br_if $done (i32.ge_u (local.get $in) (local.get $length)))
        (local.set $character (call $character (local.get $in)))
        (local.set $in (i32.add (local.get $in) (call $size (local.get $character))))
        (if (i32.eq (local.get $character) (local.get $escape))
          (then
            (local.set $character
              (i32.sub (call $character (local.get $in)) (i32.const 0x40)))
            (local.set $in (i32.add (local.get $in) (call $size (call $character (local.get $in)))))))
        (i32.store8 (local.get $out) (i32.xor (local.get $character) (local.get $key)))
        (local.set $out (i32.add (local.get $out) (i32.const 1)))
        (br $next)))
    (local.get $out))
  ;; The character whose UTF-8 starts at `at`: one byte below 0x80, else 110000xx 10xxxxxx.
  (func $character (param $at i32) (result i32)
    (local $first i32)
    (local.set $first (i32.load8_u (local.get $at)))
    (if (result i32) (i32.lt_u (local.get $first) (i32.const 0x80))
      (then (local.get $first))
      (else
        (i32.or
          (i32.shl (i32.and (local.get $first) (i32.const 0x03)) (i32.const 6))
          (i32.and (i32.load8_u offset=1 (local.get $at)) (i32.const 0x3f))))))
  ;; The bytes of UTF-8 that `character` takes.
  (func $size (param $character i32) (result i32)
    (i32.add (i32.const 1) (i32.ge_u (local.get $character) (i32.const 0x80)))))
