-- D160 of "003" (and D162's carriages, over it): the municipalities of the
-- carriage's collection and delivery cities, as D120 names them.
/*REPLACE MUNICIPIO_REMETENTE*/(SELECT CO.CODIGO_IBGE FROM KORVA_FIN.CIDADE CO
                                WHERE CO.CODIGO_CIDADE = F.CODIGO_CIDADE_COLETA)/*END*/
/*REPLACE MUNICIPIO_DESTINATARIO*/(SELECT CE.CODIGO_IBGE FROM KORVA_FIN.CIDADE CE
                                   WHERE CE.CODIGO_CIDADE = F.CODIGO_CIDADE_ENTREGA)/*END*/
