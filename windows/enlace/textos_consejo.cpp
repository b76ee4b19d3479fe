/*
 * Builds the hint's two texts from a Consejo: a rich-text note with a table of the best options,
 * and a spoken sentence listing the same options. Each option's words come from
 * quintara::Describir, with totals, and win chances when conChance is set, formatted by Decimal
 * and Porcentaje.
 */
#include "enlace/textos_consejo.h"

#include <QStringList>

#include "plataforma/controles/numeros.h"

namespace {

QString U(const char* texto) { return QString::fromUtf8(texto); }

QString Palabras(const quintara::PosicionTurno& p, const quintara::Decision& d) {
    return QString::fromStdString(quintara::Describir(p, d));
}

}  // namespace

TextosConsejo TextosDe(const quintara::Consejo& consejo, const quintara::PosicionTurno& p,
                       bool enDialogo) {
    using plataforma::Decimal;
    using plataforma::Porcentaje;
    // In the dialog, a best decision that does not score makes both texts lead with going back to
    // the table and present the rows as what scoring now would give.
    const bool volveria = enDialogo && !consejo.decision.Anota();
    const QString decision =
        (volveria ? U("volver a la mesa y ") : QString()) + Palabras(p, consejo.decision);
    TextosConsejo t;
    // Escaped only in the note, where it is HTML; the spoken text keeps the words as they are.
    t.nota = U("<b>Consejo: %1</b>").arg(decision.toHtmlEscaped());
    // A row's label may end in its own full stop ("Quintara Dbl.").
    t.hablado = U("Consejo: %1").arg(decision);
    if (!t.hablado.endsWith(U("."))) t.hablado += U(".");
    if (volveria) t.nota += U("<br>Si anota ahora:");
    t.hablado += volveria ? U(" Si anota ahora:") : U(" Mejores opciones:");
    t.nota +=
        U("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\"><tr><td></td>"
          "<td align=\"right\"><i>total</i></td>");
    // The header gets a chance column only when every row will get one, keeping the columns
    // aligned.
    if (consejo.conChance) t.nota += U("<td align=\"right\"><i>ganar</i></td>");
    t.nota += U("</tr>");
    QStringList dichas;
    for (const quintara::Opcion& o : consejo.mejores) {
        const QString palabras = Palabras(p, o.decision);
        t.nota += U("<tr><td>%1</td><td align=\"right\">%2</td>")
                      .arg(palabras.toHtmlEscaped(), Decimal(o.total));
        if (consejo.conChance) t.nota += U("<td align=\"right\">%1</td>").arg(Porcentaje(o.chance));
        t.nota += U("</tr>");
        QString dicha = U("%1, total esperado %2").arg(palabras, Decimal(o.total));
        if (consejo.conChance) dicha += U(", chance de ganar %1").arg(Porcentaje(o.chance));
        dichas << dicha;
    }
    t.nota += U("</table>");
    // With no options, the note keeps only its header row and the spoken text ends after its
    // lead-in.
    if (!dichas.isEmpty()) t.hablado += U(" ") + dichas.join(U("; ")) + U(".");
    return t;
}
