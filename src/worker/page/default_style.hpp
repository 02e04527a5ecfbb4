#pragma once

namespace jumblix {

/// How HTML looks before a page's own style sheets have their say. litehtml brings none.
inline constexpr const char* defaultStyle = R"css(
html { display: block; width: 100%; height: 100%; position: relative }
body { display: block; margin: 8px }
head, meta, title, link, style, script, template, base, input[type=hidden] { display: none }
div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, center, form, address,
article, aside, figure, figcaption, footer, header, main, nav, section { display: block }
img, svg { display: inline-block }

p, ul, ol, dl, pre, h4 { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
dd { margin-left: 40px }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em; margin: .67em 0 }
h2 { font-size: 1.5em; margin: .83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h5, h6 { font-size: .83em; margin: 1.67em 0 }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
small, sub, sup { font-size: .83em }
sub { vertical-align: sub }
sup { vertical-align: super }
pre { white-space: pre }
pre, code, kbd, samp, tt { font-family: monospace }
center, caption, th { text-align: center }
a[href] { color: #2a63b8; text-decoration: underline }
hr { margin: .5em 0; border-top: 1px solid gray }

ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
ul ul, ol ul { list-style-type: circle }
ul ul ul, ul ol ul, ol ul ul, ol ol ul { list-style-type: square }
li { display: list-item }
li ul, li ol { margin: 0 }

table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

}  // namespace jumblix
